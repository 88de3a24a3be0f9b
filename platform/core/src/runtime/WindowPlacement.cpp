/*
 * Keeps the window's rectangle and fullscreen flag in Prefs, tests whether a rectangle lies within
 * one screen, and tells when a changing window has settled.
 */
#include "platform/runtime/WindowPlacement.h"

#include <algorithm>

#include "platform/prefs/Prefs.h"

namespace platform {

bool FitsOneScreen(const WindowRect& window, std::span<const WindowRect> screens) {
    if (window.width <= 0 || window.height <= 0) return false;
    // Touching edges count as inside: on a screen at x 0 with width 1920, an 800 wide window fits
    // at x 1120 but not at 1121. One straddling two screens fits neither.
    return std::any_of(screens.begin(), screens.end(), [&window](const WindowRect& screen) {
        return window.x >= screen.x && window.y >= screen.y && window.x + window.width <= screen.x + screen.width &&
               window.y + window.height <= screen.y + screen.height;
    });
}

WindowPlacement WindowPlacement::Load() {
    WindowPlacement placement;
    placement.fullscreen = Prefs::GetInt(kFullscreen, 0) != 0;
    // All four keys or none: a partly stored rectangle is ignored.
    if (Prefs::HasKey(kX) && Prefs::HasKey(kY) && Prefs::HasKey(kWidth) && Prefs::HasKey(kHeight)) {
        placement.rect =
            WindowRect{Prefs::GetInt(kX), Prefs::GetInt(kY), Prefs::GetInt(kWidth), Prefs::GetInt(kHeight)};
    }
    return placement;
}

void WindowPlacement::SaveRect(const WindowRect& rect) {
    Prefs::SetInt(kX, rect.x);
    Prefs::SetInt(kY, rect.y);
    Prefs::SetInt(kWidth, rect.width);
    Prefs::SetInt(kHeight, rect.height);
}

void WindowPlacement::SaveFullscreen(bool fullscreen) { Prefs::SetInt(kFullscreen, fullscreen ? 1 : 0); }

bool SettleTimer::Settled(double now) {
    if (!changedAt_ || now - *changedAt_ < kSeconds) return false;
    // Cleared so that one change is reported once.
    changedAt_.reset();
    return true;
}

}  // namespace platform
