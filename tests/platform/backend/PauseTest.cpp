#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

// What a window hears of its focus and visibility.
enum class WindowEvent { LoseFocus, GainFocus, Minimize, Restore };

// One backend, told of window events and run a frame at a time.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;
    virtual void Send(WindowEvent event) = 0;
    virtual void Frame() = 0;
};

class HeadlessDriver : public WindowDriver {
public:
    void Send(WindowEvent event) override {
        switch (event) {
            case WindowEvent::LoseFocus: backend_.LoseFocus(); break;
            case WindowEvent::GainFocus: backend_.GainFocus(); break;
            case WindowEvent::Minimize: backend_.Minimize(); break;
            case WindowEvent::Restore: backend_.Restore(); break;
        }
    }
    void Frame() override { backend_.AdvanceFrame(); }

private:
    HeadlessBackend backend_;
};

// The window backend on SDL's dummy video driver, sent the window events a desktop would send.
class SdlDriver : public WindowDriver {
public:
    SdlDriver() : backend_(SdlBackend::Options{"test", 360, 640}) {}
    bool Open() { return backend_.Open() == SdlBackend::OpenResult::Opened; }
    void Send(WindowEvent event) override {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(backend_.window());
        switch (event) {
            case WindowEvent::LoseFocus: e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
            case WindowEvent::GainFocus: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
            case WindowEvent::Minimize: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
            case WindowEvent::Restore: e.window.event = SDL_WINDOWEVENT_RESTORED; break;
        }
        SDL_PushEvent(&e);
    }
    void Frame() override { Runtime::Frame(1 / 60.0f, 1 / 60.0f); }

private:
    SdlBackend backend_;
};

// Writes "P" for each pause and "R" for each resume it is told of.
class PauseRecorder : public Component {
public:
    std::string heard;

protected:
    void OnApplicationPause(bool paused) override { heard += paused ? "P" : "R"; }
};

struct PauseCase {
    const char* name;
    std::vector<WindowEvent> events;
    std::vector<std::string> heardAfterEach;
};

enum class Kind { Headless, Sdl };

class BackendPauseTest : public UiFixture, public ::testing::WithParamInterface<std::tuple<Kind, PauseCase>> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        backend.reset();  // the driver makes the backend under test
        if (std::get<0>(GetParam()) == Kind::Headless) {
            driver = std::make_unique<HeadlessDriver>();
        } else {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            auto sdl = std::make_unique<SdlDriver>();
            ASSERT_TRUE(sdl->Open()) << SDL_GetError();
            driver = std::move(sdl);
        }
        recorder = SceneObject::Create("recorder")->AddComponent<PauseRecorder>();
        driver->Frame();  // whatever the window said of itself on opening is heard first
    }
    void TearDown() override {
        driver.reset();
        UiFixture::TearDown();
    }
    std::unique_ptr<WindowDriver> driver;
    PauseRecorder* recorder = nullptr;
};

// The game pauses once when its window stops being usable, whichever way comes first, and resumes once
// when the window is both shown and focused again.
TEST_P(BackendPauseTest, PausesOnceWhenTheWindowStopsBeingUsableAndResumesOnceWhenItIsAgain) {
    const PauseCase& c = std::get<1>(GetParam());
    ASSERT_EQ(c.events.size(), c.heardAfterEach.size());
    EXPECT_EQ(recorder->heard, "");
    for (size_t i = 0; i < c.events.size(); ++i) {
        driver->Send(c.events[i]);
        driver->Frame();
        EXPECT_EQ(recorder->heard, c.heardAfterEach[i]) << "after event " << i;
    }
}

using E = WindowEvent;
const PauseCase kCases[] = {
    {"FocusLostThenMinimisedRestoredUnfocusedThenFocused",
     {E::LoseFocus, E::Minimize, E::Restore, E::GainFocus},
     {"P", "P", "P", "PR"}},
    {"MinimisedThenFocusLostFocusedWhileMinimisedThenRestored",
     {E::Minimize, E::LoseFocus, E::GainFocus, E::Restore},
     {"P", "P", "P", "PR"}},
    {"RepeatedEventsCountOnce", {E::LoseFocus, E::LoseFocus, E::GainFocus, E::GainFocus}, {"P", "P", "PR", "PR"}},
    {"AUsableWindowToldItIsUsableSaysNothing", {E::GainFocus, E::Restore}, {"", ""}},
};

INSTANTIATE_TEST_SUITE_P(Backends, BackendPauseTest,
                         ::testing::Combine(::testing::Values(Kind::Headless, Kind::Sdl), ::testing::ValuesIn(kCases)),
                         [](const auto& testInfo) {
                             return std::string(std::get<0>(testInfo.param) == Kind::Headless ? "Headless_" : "Sdl_") +
                                    std::get<1>(testInfo.param).name;
                         });

}  // namespace
}  // namespace platform::test
