#pragma once

namespace platform {

// The keys the game polls. Escape is also the phone's back key.
enum class KeyCode { None, Escape, Return, Space, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow, Count };

}  // namespace platform
