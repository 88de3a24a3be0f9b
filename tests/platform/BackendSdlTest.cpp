#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/services/LogCapture.h"
#include "platform/scene/Runtime.h"
#include "tests/platform/UiFixture.h"
#include "platform/sdl/SdlBackend.h"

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
    std::unique_ptr<SdlBackend> window;
};

TEST_F(BackendSdlTest, OpensAWindowAndDrawsAFrameIntoIt) {
    ASSERT_EQ(window->Open(), SdlBackend::OpenResult::Opened) << window->openError();
    EXPECT_EQ(window->viewport().scale(), 0.5f);  // 720 x 1280 shown at half size
    AddImage("red", {0, 0}, {200, 200}, Color::red);
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);

    uint32_t pixels[2] = {};
    const SDL_Rect centre{180, 320, 1, 1}, corner{2, 2, 1, 1};
    SDL_Renderer* renderer = window->target().renderer();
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
