#pragma once
#include <cstdint>

namespace platform {

// The keys the window answers itself, before the game sees them: F11 and Alt+Enter (either Enter, either
// Alt) toggle fullscreen, as on the rest of the desktop. `key` is SDL's key code, `modifiers` its modifier
// state (SDL_Keymod bits). F11 with Ctrl, Alt or the logo key, and Enter with Ctrl or the logo key, are
// left to the desktop. Shift, Num Lock and Caps Lock do not matter.
bool IsFullscreenKey(int32_t key, uint16_t modifiers);

}  // namespace platform
