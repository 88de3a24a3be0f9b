#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// A rectangle of the desktop, in the window system's coordinates: a window's inside (without the frame
// the desktop draws around it), or the part of a screen that windows may use.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Whether `window` lies wholly inside one of `screens` (their usable areas). A window whose screen was
// unplugged, or that would now cover two screens or reach under a panel, does not.
bool FitsOneScreen(const WindowRect& window, std::span<const WindowRect> screens);

// Where the player left the desktop window, kept in the preference store with the other settings (the
// same for both board sizes): the windowed rectangle, and whether it was fullscreen. The rectangle is
// never the fullscreen one: leaving fullscreen gives the window back its size from before. Its place is
// the top-left corner of the frame the desktop draws around the window, its size the window's inside.
struct WindowPlacement {
    std::optional<WindowRect> rect;  // none until a window was first moved or resized
    bool fullscreen = false;

    static WindowPlacement Load();
    static void SaveRect(const WindowRect& rect);  // written to the store's memory; committed with the frame
    static void SaveFullscreen(bool fullscreen);

    static constexpr std::string_view kX = "WindowX";
    static constexpr std::string_view kY = "WindowY";
    static constexpr std::string_view kWidth = "WindowWidth";
    static constexpr std::string_view kHeight = "WindowHeight";
    static constexpr std::string_view kFullscreen = "WindowFullscreen";
};

// When a stream of changes has come to rest: a window dragged or resized changes many times a second,
// and its place is written once, when it has been still for kSeconds. Times are in seconds, rising.
class SettleTimer {
public:
    static constexpr double kSeconds = 0.5;

    void Changed(double now) { changedAt_ = now; }
    // True once per stream of changes, at the first call kSeconds or more after its last change.
    bool Settled(double now);
    bool pending() const { return changedAt_.has_value(); }
    void Clear() { changedAt_.reset(); }

private:
    std::optional<double> changedAt_;
};

}  // namespace platform
