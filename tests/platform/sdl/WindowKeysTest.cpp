/*
 * Checks which key and modifier combinations IsFullscreenKey accepts, calling it directly with SDL
 * constants, so no window or event queue is involved.
 */
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/WindowKeys.h"

namespace platform::test {
namespace {

TEST(WindowKeysTest, F11AndAltEnterToggleFullscreenAndNothingElseDoes) {
    struct Case {
        std::string what;
        SDL_Keycode key;
        // A mask of KMOD_ bits, which holds lock states as well as held keys.
        uint16_t modifiers;
        bool toggles;
    };
    // Num Lock, Caps Lock and Shift leave F11 working, but Ctrl, Alt or Super stop it. Enter needs
    // an Alt and no Ctrl or Super: KMOD_LALT passes, KMOD_LCTRL | KMOD_LALT does not.
    const std::vector<Case> cases = {
        {"F11", SDLK_F11, KMOD_NONE, true},
        {"Shift+F11", SDLK_F11, KMOD_LSHIFT, true},
        {"F11 with Num Lock and Caps Lock on", SDLK_F11, KMOD_NUM | KMOD_CAPS, true},
        {"Ctrl+F11", SDLK_F11, KMOD_LCTRL, false},
        {"Alt+F11", SDLK_F11, KMOD_LALT, false},
        {"Super+F11", SDLK_F11, KMOD_LGUI, false},
        {"left Alt+Enter", SDLK_RETURN, KMOD_LALT, true},
        {"right Alt+Enter", SDLK_RETURN, KMOD_RALT, true},
        {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_LALT, true},
        {"Enter", SDLK_RETURN, KMOD_NONE, false},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, false},
        {"Ctrl+Alt+Enter", SDLK_RETURN, KMOD_LCTRL | KMOD_LALT, false},
        {"Super+Alt+Enter", SDLK_RETURN, KMOD_RGUI | KMOD_LALT, false},
        {"Alt+Space", SDLK_SPACE, KMOD_LALT, false},
        {"F10", SDLK_F10, KMOD_NONE, false},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, false},
    };
    // EXPECT carries on after a mismatch, so one run names each failing row.
    for (const Case& c : cases) EXPECT_EQ(IsFullscreenKey(c.key, c.modifiers), c.toggles) << c.what;
}

}  // namespace
}  // namespace platform::test
