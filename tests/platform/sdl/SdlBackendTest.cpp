#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <time.h>

#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/NativeRender.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/Application.h"
#include "platform/services/LogCapture.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

// The window backend on SDL's dummy video driver (no display on this machine): it makes a window,
// draws into it with the same drawing code as the headless backend, and turns SDL events into input.
class BackendSdlTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        backend.reset();  // this test drives the window backend alone
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window = std::make_unique<SdlBackend>(SdlBackend::Options{"test", 360, 640});
    }
    void TearDown() override {
        window.reset();
        UiFixture::TearDown();
    }

    // A pixel of what the window shows, as 0xRRGGBBAA.
    uint32_t PixelAt(int x, int y) const {
        uint32_t pixel = 0;
        const SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(SdlRenderer(window->target()), &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0)
            << SDL_GetError();
        return pixel;
    }
    // Paints the whole output magenta behind the backend's back: it stays until the backend draws.
    void Scribble() const {
        SDL_SetRenderDrawColor(SdlRenderer(window->target()), 255, 0, 255, 255);
        SDL_RenderClear(SdlRenderer(window->target()));
    }
    bool Drawn() const { return PixelAt(2, 2) != 0xff00ffff; }
    void PushWindowEvent(Uint8 what) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(window->window());
        SDL_PushEvent(&event);
    }

    std::unique_ptr<SdlBackend> window;
};

// Calls a function at every Update.
class OnUpdate : public Component {
public:
    explicit OnUpdate(std::function<void()> f) : f_(std::move(f)) {}

protected:
    void Update() override { f_(); }

private:
    std::function<void()> f_;
};

TEST_F(BackendSdlTest, OpensAWindowAndDrawsAFrameIntoIt) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    EXPECT_EQ(window->viewport().scale(), 0.5f);  // 720 x 1280 shown at half size
    AddImage("red", {0, 0}, {200, 200}, Color::red);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);

    uint32_t pixels[2] = {};
    const SDL_Rect centre{180, 320, 1, 1}, corner{2, 2, 1, 1};
    SDL_Renderer* renderer = SdlRenderer(window->target());
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &centre, SDL_PIXELFORMAT_RGBA8888, &pixels[0], 4), 0) << SDL_GetError();
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA8888, &pixels[1], 4), 0);
    EXPECT_TRUE(Near(pixels[0], 0xff0000ff)) << std::hex << pixels[0];
    EXPECT_TRUE(Near(pixels[1], 0x000000ff)) << std::hex << pixels[1];
}

TEST_F(BackendSdlTest, MouseEventsInWindowPointsReachTheButtonUnderThem) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    Image* image = AddImage("button", {100, 200}, {100, 100}, Color::white);
    int clicks = 0;
    image->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    // World (100, 200) is window point (180 + 50, 320 - 100) at half scale.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = 230;
        event.button.y = 220;
        event.button.windowID = SDL_GetWindowID(window->window());
        SDL_PushEvent(&event);
    }
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    EXPECT_EQ(clicks, 1);
}

// A finger held when the window loses focus goes with the press it made; the next finger down is the
// pointer, even if the first one is never seen to lift.
TEST_F(BackendSdlTest, AFingerHeldWhenTheWindowIsLeftIsThePointerNoMore) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    Image* image = AddImage("button", {100, 200}, {100, 100}, Color::white);
    int clicks = 0;
    image->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    const Uint32 windowId = SDL_GetWindowID(window->window());
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = 230.0f / 360.0f;  // world (100, 200), as fractions of the window
        event.tfinger.y = 220.0f / 640.0f;
        SDL_PushEvent(&event);
    };
    auto focus = [&](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = windowId;
        SDL_PushEvent(&event);
    };
    finger(SDL_FINGERDOWN, 1);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    finger(SDL_FINGERDOWN, 2);
    finger(SDL_FINGERUP, 2);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BackendSdlTest, TheScreenIsTheWindowsDrawableSizeAsResized) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    SDL_SetWindowSize(window->window(), 500, 400);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);  // the resize arrives as an event
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 400);
}

// Drawing a frame costs far more than building its picture: a frame that would show the same pixels as
// the one on screen is not drawn, and any change to what is shown, or to the window, draws again.
TEST_F(BackendSdlTest, AFrameIsDrawnOnlyWhenItsPictureOrTheWindowChanged) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    Image* image = AddImage("red", {0, 0}, {200, 200}, Color::red);
    auto pixels = std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255));
    Image* pictured = AddImage("picture", {200, 400}, {40, 40}, Color::white);
    pictured->sprite = Sprite(pixels);
    Text* label = AddImage("label", {-200, 400}, {0, 0}, Color::clear)->gameObject()->AddComponent<Text>("12", 40);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    ASSERT_TRUE(Near(PixelAt(180, 320), 0xff0000ff));

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"an image moved", [&] { image->gameObject()->localPosition.x += 10; }},
        {"an image recoloured", [&] { image->color = Color::green; }},
        {"a texture's pixels changed", [&] { pixels->SetPixels(std::vector<uint8_t>(16, 128)); }},
        {"a text changed to one as wide", [&] { label->text = "13"; }},
        {"an image hidden", [&] { image->gameObject()->SetActive(false); }},
        {"the window exposed", [&] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"the window resized", [&] { SDL_SetWindowSize(window->window(), 400, 640); }},
    };
    for (const auto& [what, change] : changes) {
        Runtime::Frame(1 / 60.0f, 1 / 60.0f);  // settles whatever the last change left to draw
        Scribble();
        change();
        Runtime::Frame(1 / 60.0f, 1 / 60.0f);
        EXPECT_EQ(Drawn(), std::string(what) != "nothing") << what;
    }
}

// A hidden or minimised window draws nothing, and draws its picture again as soon as it is shown.
TEST_F(BackendSdlTest, AHiddenWindowDrawsNothingUntilShownAgain) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    Image* image = AddImage("red", {0, 0}, {200, 200}, Color::red);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    for (Uint8 hide : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        PushWindowEvent(hide);
        Runtime::Frame(1 / 60.0f, 1 / 60.0f);
        Scribble();
        image->gameObject()->localPosition.x += 10;
        Runtime::Frame(1 / 60.0f, 1 / 60.0f);
        EXPECT_FALSE(Drawn()) << int(hide);
        PushWindowEvent(hide == SDL_WINDOWEVENT_HIDDEN ? SDL_WINDOWEVENT_SHOWN : SDL_WINDOWEVENT_RESTORED);
        Runtime::Frame(1 / 60.0f, 1 / 60.0f);
        EXPECT_TRUE(Drawn()) << int(hide);
    }
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Pace {
    int frames = 0;
    double wall = 0;  // seconds
    double cpu = 0;  // seconds this thread ran
};

// Runs the backend's frame loop for about `seconds` of real time.
Pace RunFor(SdlBackend& window, double seconds) {
    Pace pace;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    SceneObject::Create("clock")->AddComponent<OnUpdate>([&] {
        ++pace.frames;
        if (std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds)) Application::Quit();
    });
    EXPECT_EQ(window.Run(), 0);
    pace.cpu = ThreadCpuSeconds() - cpuStart;
    pace.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return pace;
}

// The frame loop sleeps between frames, never spins: a shown window runs at most at the display's
// refresh (this driver has no vsync, so a timer paces it; the game's target of 300 frames a second is
// no reason to run faster than a display shows), a hidden one once every kHiddenFrameMs.
TEST_F(BackendSdlTest, TheFrameLoopRunsAtMostAtTheRefreshAndSleepsBetweenFrames) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        Runtime::Reset();
        window = std::make_unique<SdlBackend>(SdlBackend::Options{"test", 360, 640});
        ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
        SDL_DisplayMode mode{};
        ASSERT_EQ(SDL_GetWindowDisplayMode(window->window(), &mode), 0) << SDL_GetError();
        const double refresh = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        Application::targetFrameRate = 300;
        AddImage("red", {0, 0}, {200, 200}, Color::red);
        if (hidden) PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);

        const Pace pace = RunFor(*window, 0.5);
        const double limit = hidden ? 1000.0 / SdlBackend::kHiddenFrameMs : refresh;
        EXPECT_LE(pace.frames, limit * pace.wall + 2);
        EXPECT_GE(pace.frames, 3);
        EXPECT_LT(pace.cpu, 0.5 * pace.wall);
    }
}

// Sets (or, for null, removes) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Whether SDL is pointed at a display nobody can reach, or at none (it would fall back on its
// invisible offscreen driver), opening says there is no display and prints nothing at all: not even
// the complaints of the display libraries it tried.
// A key as SDL delivers it to the window.
void PushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

// F11 and Alt+Enter toggle fullscreen, once per press however long held, and the game never sees them;
// Enter alone still reaches the game. A placed window keeps the setting in the store.
TEST_F(BackendSdlTest, F11AndAltEnterToggleFullscreenAndAreKept) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    window->Place({});
    bool returnSeen = false;
    SceneObject::Create("keys")->AddComponent<OnUpdate>([&] { returnSeen |= Input::GetKeyDown(KeyCode::Return); });

    PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
    PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, true);  // held: the key repeats
    PushKey(SDL_KEYUP, SDLK_F11, KMOD_NONE);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    EXPECT_TRUE(window->fullscreen()) << "F11";
    EXPECT_EQ(Prefs::GetInt(WindowPlacement::kFullscreen, -1), 1);

    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, true);
    PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    EXPECT_FALSE(window->fullscreen()) << "Alt+Enter";
    EXPECT_EQ(Prefs::GetInt(WindowPlacement::kFullscreen, -1), 0);
    EXPECT_FALSE(returnSeen) << "Alt+Enter reached the game as Enter";

    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    EXPECT_FALSE(window->fullscreen());
    EXPECT_TRUE(returnSeen) << "Enter alone";
}

// A window that was never placed toggles too, but keeps nothing (the bot's and the tests' windows).
TEST_F(BackendSdlTest, AnUnplacedWindowKeepsNothing) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
    SDL_SetWindowSize(window->window(), 300, 500);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);
    EXPECT_TRUE(window->fullscreen());
    EXPECT_FALSE(Prefs::HasKey(WindowPlacement::kFullscreen));
    EXPECT_FALSE(WindowPlacement::Load().rect.has_value());
}

// The saved rectangle comes back where it still lies on the screen (this driver's one display is
// 1024 x 768); elsewhere the window keeps the size Open gave it. A saved fullscreen comes back.
TEST_F(BackendSdlTest, PlaceRestoresASavedRectangleOnlyWhereItFitsTheScreen) {
    struct Case {
        std::string what;
        WindowRect saved;
        WindowRect shown;
    };
    const std::vector<Case> cases = {
        {"on the screen", {100, 50, 500, 600}, {100, 50, 500, 600}},
        {"off its right edge", {700, 50, 500, 600}, {0, 0, 360, 640}},
        {"taller than the screen", {0, 0, 500, 900}, {0, 0, 360, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<SdlBackend>(SdlBackend::Options{"test", 360, 640, true});
        ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
        EXPECT_NE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_HIDDEN, 0u) << "shown before its place is known";
        window->Place({c.saved, false});
        WindowRect shown;
        SDL_GetWindowSize(window->window(), &shown.width, &shown.height);
        EXPECT_EQ(shown.width, c.shown.width);
        EXPECT_EQ(shown.height, c.shown.height);
        if (c.shown == c.saved) {
            SDL_GetWindowPosition(window->window(), &shown.x, &shown.y);
            EXPECT_EQ(shown, c.saved);
        }
        EXPECT_EQ(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_HIDDEN, 0u);
        EXPECT_FALSE(window->fullscreen());
    }
    window = std::make_unique<SdlBackend>(SdlBackend::Options{"test", 360, 640, true});
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    window->Place({WindowRect{100, 50, 500, 600}, true});
    EXPECT_TRUE(window->fullscreen()) << "a saved fullscreen";
}

// A resize is kept when the loop ends, even before it settled; going fullscreen keeps the windowed size
// first, and the fullscreen size is never kept as the window's.
TEST_F(BackendSdlTest, TheWindowedRectangleIsKeptAtTheEndAndNeverTheFullscreenOne) {
    for (bool thenFullscreen : {false, true}) {
        SCOPED_TRACE(thenFullscreen ? "then fullscreen" : "windowed");
        Runtime::Reset();
        window = std::make_unique<SdlBackend>(SdlBackend::Options{"test", 360, 640, true});
        ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
        window->Place({});
        SDL_SetWindowSize(window->window(), 500, 600);
        SDL_SetWindowPosition(window->window(), 40, 30);
        if (thenFullscreen) PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
        SceneObject::Create("quit")->AddComponent<OnUpdate>([] { Application::Quit(); });
        EXPECT_EQ(window->Run(), 0);
        EXPECT_EQ(window->fullscreen(), thenFullscreen);
        const WindowPlacement kept = WindowPlacement::Load();
        ASSERT_TRUE(kept.rect.has_value());
        EXPECT_EQ(*kept.rect, (WindowRect{40, 30, 500, 600}));
        EXPECT_EQ(kept.fullscreen, thenFullscreen);
    }
}

TEST_F(BackendSdlTest, WithoutADisplayOpeningSaysSoAndPrintsNothing) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), runtime("XDG_RUNTIME_DIR", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    for (const char* hint : {"no-such-display", ""}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hint);
        LogCapture log;
        testing::internal::CaptureStderr();
        const SdlBackend::OpenResult result = window->Open();
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, SdlBackend::OpenResult::NoDisplay) << "driver hint '" << hint << "'";
        EXPECT_FALSE(window->isOpen());
        EXPECT_FALSE(window->openError().empty());
        EXPECT_EQ(printed, "") << "driver hint '" << hint << "'";
        EXPECT_TRUE(log.Lines().empty());
    }
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);  // polling and drawing without a window do nothing
}

}  // namespace
}  // namespace platform::test
