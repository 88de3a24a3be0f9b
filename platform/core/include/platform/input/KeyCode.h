#pragma once

namespace platform {

// The keys the game polls. Escape is also the phone's back key; Shift is either shift key; Digit1 to
// Digit3 are the number keys above the letters or on the keypad.
enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Tab,
    Shift,
    Digit1,
    Digit2,
    Digit3,
    Count
};

}  // namespace platform
