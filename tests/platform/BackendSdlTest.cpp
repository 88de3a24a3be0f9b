#include <gtest/gtest.h>

#include <SDL2/SDL.h>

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
    ASSERT_TRUE(window->Open()) << SDL_GetError();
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
    ASSERT_TRUE(window->Open()) << SDL_GetError();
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

TEST_F(BackendSdlTest, WithoutADisplayOpeningFailsWithOneErrorLine) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "no-such-display");
    LogCapture log;
    EXPECT_FALSE(window->Open());
    EXPECT_FALSE(window->isOpen());
    Runtime::Frame(1 / 60.0f, 1 / 60.0f);  // polling and drawing without a window do nothing
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "no display"), 1);
}

}  // namespace
}  // namespace platform::test
