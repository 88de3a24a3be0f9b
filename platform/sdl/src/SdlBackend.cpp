#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/render/NativeRender.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/DirectRendering.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/WindowKeys.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/ProcessSignals.h"
#include "platform/services/StderrHold.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SceneRenderer.h"

namespace platform {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyCode::Shift;
        case SDLK_1:
        case SDLK_KP_1: return KeyCode::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return KeyCode::Digit2;
        case SDLK_3:
        case SDLK_KP_3: return KeyCode::Digit3;
        default: return KeyCode::None;
    }
}

// The largest window of the canvas's proportions that fits 90 % of the display's usable area.
void FitWindow(int& w, int& h) {
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 720};
    const float scale = std::min({static_cast<float>(usable.w) * 0.9f / Canvas::width(),
                                  static_cast<float>(usable.h) * 0.9f / Canvas::height(), 1.0f});
    w = std::max(1, int(Canvas::width() * scale));
    h = std::max(1, int(Canvas::height() * scale));
}

// Drivers that draw where no player can see: SDL picks them when it finds no display.
bool Invisible(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// The drivers that show a window, in SDL's order of preference, as a list for its video driver hint.
std::string VisibleDrivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        if (Invisible(driver)) continue;
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}

// The usable area of every screen (without the desktop's panels).
std::vector<WindowRect> UsableScreens() {
    std::vector<WindowRect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) screens.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return screens;
}

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// The environment variables that name the window's class, set to the package identifier for as long as
// this lives where the environment does not name them already.
class WindowClassNames {
public:
    WindowClassNames() {
        for (Name& name : names_)
            name.ours = std::getenv(name.variable) == nullptr && setenv(name.variable, Application::identifier, 0) == 0;
    }
    ~WindowClassNames() {
        for (const Name& name : names_)
            if (name.ours) unsetenv(name.variable);
    }
    WindowClassNames(const WindowClassNames&) = delete;
    WindowClassNames& operator=(const WindowClassNames&) = delete;

private:
    struct Name {
        const char* variable;
        bool ours = false;
    };
    Name names_[2] = {{"SDL_VIDEO_X11_WMCLASS"}, {"SDL_VIDEO_WAYLAND_WMCLASS"}};
};

}  // namespace

SdlBackend::SdlBackend() : SdlBackend(Options{}) {}

SdlBackend::SdlBackend(Options options) : options_(std::move(options)) {}

SdlBackend::~SdlBackend() {
    target_ = RenderTarget();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlBackend::OpenResult SdlBackend::Open() {
    if (window_) return OpenResult::Opened;
    openError_.clear();
    // The phone's back button arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!StartVideo()) return Fail(OpenResult::NoDisplay, SDL_GetError());
    int w = options_.windowWidth, h = options_.windowHeight;
    if (w <= 0 || h <= 0) FitWindow(w, h);
    const Uint32 hidden = options_.hiddenUntilPlaced ? SDL_WINDOW_HIDDEN : 0;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | hidden);
    if (!window_) return Fail(OpenResult::Failed, std::string("cannot create the game window: ") + SDL_GetError());
    target_ = RenderTargetForWindow(window_, !HasDirectRendering(window_));
    if (!target_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return Fail(OpenResult::Failed, std::string("cannot draw in the game window: ") + SDL_GetError());
    }
    // Making the renderer can make the window anew, hidden and shown again: that is no player leaving it.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    UpdateViewport();
    ReadDisplay();
    return OpenResult::Opened;
}

void SdlBackend::SetIcon(const Texture& picture) {
    if (!window_) return;
    SDL_Surface* surface = SurfaceFromTexture(picture);
    if (!surface) return;  // out of memory: the window keeps the desktop's own icon
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::Place(const WindowPlacement& saved) {
    if (!window_) return;
    placed_ = true;
    if (saved.rect && FitsOneScreen(*saved.rect, UsableScreens())) {
        SDL_SetWindowSize(window_, saved.rect->width, saved.rect->height);
        SDL_SetWindowPosition(window_, saved.rect->x, saved.rect->y);
    }
    // Set before the window shows, a fullscreen window comes up fullscreen.
    if (saved.fullscreen) SetFullscreen(true);
    SDL_ShowWindow(window_);
}

bool SdlBackend::fullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlBackend::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    // A resize that had not settled yet is the windowed rectangle: kept before fullscreen takes over.
    if (on && rectSettle_.pending()) {
        rectSettle_.Clear();
        KeepWindowRect();
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string(on ? "Window: cannot go fullscreen: " : "Window: cannot leave fullscreen: ") +
                     SDL_GetError());
        return;
    }
    if (placed_) WindowPlacement::SaveFullscreen(on);
    stale_ = true;
}

void SdlBackend::WindowRectChanged() {
    if (placed_) rectSettle_.Changed(SecondsNow());
}

void SdlBackend::KeepWindowRect() {
    if (!window_ || !placed_) return;
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    // The place kept is that of the frame the desktop draws around the window: a window not yet shown
    // is placed by its frame (the desktop does not say how large the frame is until it draws it), so a
    // window kept by its inside would come back lower by the height of its title bar at every start.
    WindowRect rect;
    SDL_GetWindowPosition(window_, &rect.x, &rect.y);
    SDL_GetWindowSize(window_, &rect.width, &rect.height);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        rect.x -= left;
        rect.y -= top;
    }
    WindowPlacement::SaveRect(rect);
}

void SdlBackend::ReadDisplay() {
    SDL_DisplayMode mode{};
    refreshRate_ = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(SdlRenderer(target_), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlBackend::StartVideo() {
    if (videoStarted_) return true;
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool onPurpose = chosen && *chosen;
    if (!onPurpose) {
        const std::string visible = VisibleDrivers();
        if (visible.empty()) {
            SDL_SetError("this SDL has no video driver that shows a window");
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
    }
    // The window's class (WM_CLASS on X11, the app id on Wayland) is the package identifier, which the
    // launcher's StartupWMClass and file name give too: the desktop then shows the window under the
    // launcher's icon. This SDL reads both names from the environment, not from its hints, when the video
    // starts: they are set for that moment only (a player's own setting wins), so that the programs the
    // game starts (a browser for a link) do not inherit them.
    const WindowClassNames windowClass;
    // Without a display, the libraries SDL tries print their own complaints (libwayland's about
    // XDG_RUNTIME_DIR); the player is told once, by the caller, that there is no display.
    StderrHold held;
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!onPurpose) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (videoStarted_) held.Show();
    return videoStarted_;
}

SdlBackend::OpenResult SdlBackend::Fail(OpenResult result, const std::string& why) {
    openError_ = why;
    return result;
}

void SdlBackend::UpdateViewport() {
    int w = 0, h = 0;
    if (target_) SDL_GetRendererOutputSize(SdlRenderer(target_), &w, &h);
    SetViewport(Viewport(Canvas::size(), w, h));
}

Vector2 SdlBackend::WindowToWorld(float x, float y) const {
    // Window coordinates are points; the output can have more pixels than that on a high-density screen.
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = float(viewport().outputWidth()) / float(std::max(ww, 1));
    const float sy = float(viewport().outputHeight()) / float(std::max(wh, 1));
    return PixelToWorld({x * sx, y * sy});
}

Vector2 SdlBackend::FingerToWorld(float x, float y) const {
    return PixelToWorld({x * float(viewport().outputWidth()), y * float(viewport().outputHeight())});
}

void SdlBackend::PollInput() {
    Input::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (rectSettle_.Settled(SecondsNow())) KeepWindowRect();
}

void SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: Application::Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: windowState_.SetVisible(false); break;
        case SDL_APP_DIDENTERFOREGROUND:
            windowState_.SetVisible(true);
            stale_ = true;
            break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: stale_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The window's own keys do not reach the game: Alt+Enter presses no button. Held, they toggle once.
            if (IsFullscreenKey(event.key.keysym.sym, event.key.keysym.mod)) {
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0) ToggleFullscreen();
                break;
            }
            Input::SetKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        // Touches also arrive as synthetic mouse events: those are skipped, the finger events are used.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                events_.PointerDown(WindowToWorld(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                events_.PointerUp(WindowToWorld(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                events_.PointerMove(WindowToWorld(float(event.motion.x), float(event.motion.y)));
            break;
        // Finger positions are fractions of the window; only the first finger down is the pointer. A
        // finger whose press was cancelled (the app left the screen under it) is the pointer no more.
        case SDL_FINGERDOWN:
            if (finger_ < 0 || !events_.pressed()) {
                finger_ = event.tfinger.fingerId;
                events_.PointerDown(FingerToWorld(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == finger_) events_.PointerMove(FingerToWorld(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == finger_) {
                finger_ = -1;
                events_.PointerUp(FingerToWorld(event.tfinger.x, event.tfinger.y));
            }
            break;
        default: break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateViewport();
            stale_ = true;
            WindowRectChanged();
            break;
        case SDL_WINDOWEVENT_MOVED: WindowRectChanged(); break;
        case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadDisplay(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: windowState_.SetFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: windowState_.SetFocused(true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: windowState_.SetVisible(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            windowState_.SetVisible(true);
            stale_ = true;  // what a hidden window showed may be gone
            break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        default: break;
    }
}

void SdlBackend::Draw() {
    if (!target_ || !windowState_.visible()) return;
    UpdateViewport();
    // Building the picture is cheap; drawing and presenting it is what costs (on a display without
    // vsync, a whole core): a frame that would show the same pixels again is skipped.
    SceneRenderer::Collect(viewport(), drawing_);
    if (!stale_ && drawing_ == shown_) return;
    drawing_.Render(target_);
    SDL_RenderPresent(SdlRenderer(target_));
    if (frameStart_) frameTimes_.Presented(*frameStart_, FrameTimes::Clock::now());
    std::swap(drawing_, shown_);
    stale_ = false;
    NoteFirstFrameOfScene();
}

// The moment a scene first reaches the screen, for the start-up timings (QUELLIX_LOG=info shows it).
void SdlBackend::NoteFirstFrameOfScene() {
    const int scene = SceneManager::GetActiveScene().buildIndex();
    if (scene == shownScene_) return;
    shownScene_ = scene;
    Log::Info("Window: first frame of scene " + std::to_string(scene) + " shown");
}

int SdlBackend::Run() {
    if (Open() != OpenResult::Opened) return 1;
    if (!placed_) SDL_ShowWindow(window_);  // opened hidden for a Place that never came
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        if (ProcessSignals::QuitRequested()) Application::Quit();  // this frame is the last
        const float unscaled = float(pacer.StartFrame());
        frameStart_ = FrameTimes::Clock::now();
        Runtime::Frame(std::min(unscaled, kMaxFrameTime), unscaled);
        if (!Application::IsQuitting()) WaitForNextFrame(pacer);
    }
    frameStart_.reset();
    if (rectSettle_.pending()) {  // committed by Runtime::Quit
        rectSettle_.Clear();
        KeepWindowRect();
    }
    Log::Info(frameTimes_.Summary());
    Runtime::Quit();
    return 0;
}

void SdlBackend::WaitForNextFrame(const FramePacer& pacer) const {
    // A hidden window draws nothing: its frames only keep time and hear the events that show it again.
    if (!windowState_.visible()) {
        SDL_WaitEventTimeout(nullptr, kHiddenFrameMs);
        return;
    }
    pacer.SleepUntilDue(FramePacer::Period(refreshRate_, Application::targetFrameRate, vsync_));
}

}  // namespace platform
