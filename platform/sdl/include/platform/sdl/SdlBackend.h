#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/PlatformBackend.h"
#include "platform/runtime/WindowPlacement.h"
#include "platform/services/FrameTimes.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class FramePacer;

// The desktop (and phone) backend: a resizable window showing the canvas scaled to fit, letterboxed;
// the mouse, the first finger and the keys as the game's input; the window's close (and a quit signal,
// see ProcessSignals) as Application::Quit; losing focus, minimising, hiding or going to the background
// as the app's pause (see WindowState); F11 and Alt+Enter toggle fullscreen (WindowKeys). Run() is the
// main loop.
class SdlBackend : public PlatformBackend {
public:
    struct Options {
        std::string title = "Quellix Mordu";
        int windowWidth = 0;  // 0: as large as fits the display, in the canvas's proportions
        int windowHeight = 0;
        // The window opens hidden and shows at Place, in the place the player left it: no window of the
        // default size flashes up first.
        bool hiddenUntilPlaced = false;
    };
    SdlBackend();
    explicit SdlBackend(Options options);
    ~SdlBackend() override;

    // Creates the window and its renderer. SDL would fall back on an invisible driver (offscreen, dummy)
    // when it finds no display; unless one was chosen on purpose (SDL_VIDEODRIVER, or its hint), only
    // the drivers that show a window are tried, and NoDisplay says there is none. What the display
    // libraries print while SDL looks for one is shown only when one is found. Nothing else is printed:
    // the caller says what went wrong (openError() gives SDL's reason) in its own words.
    enum class OpenResult { Opened, NoDisplay, Failed };
    OpenResult Open();
    const std::string& openError() const { return openError_; }
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    // The picture the desktop shows for the window (task bar, window list); kept by the window, so the
    // caller may free `picture` afterwards. Nothing happens before Open.
    void SetIcon(const Texture& picture);
    RenderTarget& target() { return target_; }

    // Puts the window where an earlier run left it and shows it: the saved rectangle if it still lies
    // wholly on one screen's usable area (SDL's displays; else the size and place Open gave), then
    // fullscreen if it was. From then on the window's place is kept (WindowPlacement): a move or resize
    // once it has settled (SettleTimer) and at the end of Run, never while fullscreen, maximised or
    // minimised; fullscreen at each toggle. The store commits what is kept with the frame.
    void Place(const WindowPlacement& saved);
    // Fullscreen on the desktop's own resolution (no mode change), or back to the window it was.
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    bool fullscreen() const;
    // The frames Run() presented: each one's work, from the start of its frame to the present returning,
    // and the interval between presents.
    const FrameTimes& frameTimes() const { return frameTimes_; }

    // Runs frames until Application::Quit or a quit signal, each with the real time since the previous
    // one (game time capped at kMaxFrameTime after a stall), then Runtime::Quit. Opens the window first if
    // that has not been done. Returns the process exit code: 0, or 1 when the window could not be opened
    // (openError() says why).
    // Pacing: the present waits for the display's refresh where the renderer can (vsync), and a timer
    // (FramePacer) starts frames at the display's refresh, or at Application::targetFrameRate where that is
    // lower, whether or not the present waited. While the window is hidden or minimised, a frame runs every
    // kHiddenFrameMs, or as soon as an event arrives.
    // Every presented frame's times are kept (frameTimes()); at the end, one info line gives their figures.
    int Run();
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr int kHiddenFrameMs = 100;

    void PollInput() override;
    // Draws and presents the frame, unless the window is hidden, or the frame's picture is the one shown
    // already and the window has not been exposed, resized or had its renderer reset since.
    void Draw() override;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    Vector2 WindowToWorld(float x, float y) const;  // window coordinates (points)
    Vector2 FingerToWorld(float x, float y) const;  // fractions of the window
    void UpdateViewport();
    void NoteFirstFrameOfScene();  // logs (info) the first presented frame of each newly active scene
    void ReadDisplay();
    void WaitForNextFrame(const FramePacer& pacer) const;
    bool StartVideo();
    OpenResult Fail(OpenResult result, const std::string& why);
    void WindowRectChanged();
    void KeepWindowRect();  // the rectangle of a window that is neither fullscreen, maximised nor minimised

    Options options_;
    SDL_Window* window_ = nullptr;
    RenderTarget target_;
    bool videoStarted_ = false;
    std::string openError_;
    int64_t finger_ = -1;  // the finger that is the pointer, -1 when none is down
    int refreshRate_ = 0;  // of the window's display, 0 when it does not say
    bool vsync_ = false;  // the present waits for the refresh
    DrawList drawing_;  // this frame's picture
    DrawList shown_;  // what the window shows
    bool stale_ = true;  // the window no longer shows `shown_`
    int shownScene_ = -1;  // build index of the scene `shown_` belongs to
    FrameTimes frameTimes_;
    std::optional<FrameTimes::Clock::time_point> frameStart_;  // of the frame Run() is running
    bool placed_ = false;  // Place was called: the window's place is kept
    SettleTimer rectSettle_;  // the window moved or was resized, and its rectangle is not kept yet
};

}  // namespace platform
