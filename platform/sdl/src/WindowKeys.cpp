/*
 * Recognises the fullscreen shortcuts: F11 without Ctrl, Alt or the logo key, and either Enter key
 * with Alt alone of those three.
 */
#include "platform/sdl/WindowKeys.h"

#include <SDL.h>

namespace platform {

bool IsFullscreenKey(int32_t key, uint16_t modifiers) {
    // Shift and the lock keys are not tested, so F11 with Num Lock on still matches.
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool logo = (modifiers & KMOD_GUI) != 0;
    switch (key) {
        case SDLK_F11: return !ctrl && !alt && !logo;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return alt && !ctrl && !logo;
        default: return false;
    }
}

}  // namespace platform
