#pragma once
#include <cstdint>
#include <string>

#include "platform/backend/PlatformBackend.h"
#include "platform/render/RenderTarget.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The desktop (and phone) backend: a resizable window showing the canvas scaled to fit, letterboxed;
// the mouse, the first finger and the keys as the game's input; the window's close as Application::Quit;
// going to the background as the app's pause. Run() is the main loop.
class SdlBackend : public PlatformBackend {
public:
    struct Options {
        std::string title = "Quellix Mordu";
        int windowWidth = 0;  // 0: as large as fits the display, in the canvas's proportions
        int windowHeight = 0;
    };
    SdlBackend();
    explicit SdlBackend(Options options);
    ~SdlBackend() override;

    // Creates the window and its renderer. False, with one error line, when there is no display.
    bool Open();
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    RenderTarget& target() { return target_; }

    // Runs frames at Application::targetFrameRate until Application::Quit, each with the real time
    // since the previous one (game time capped at kMaxFrameTime after a stall), then Runtime::Quit.
    // Returns the process exit code: 0, or 1 when the window could not be opened.
    int Run();
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    void PollInput() override;
    void Draw() override;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    Vector2 WindowToWorld(float x, float y) const;  // window coordinates (points)
    void UpdateViewport();
    void SetPaused(bool paused);

    Options options_;
    SDL_Window* window_ = nullptr;
    RenderTarget target_;
    bool videoStarted_ = false;
    bool paused_ = false;
    int64_t finger_ = -1;  // the finger that is the pointer, -1 when none is down
};

}  // namespace platform
