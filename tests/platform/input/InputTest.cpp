// Key and pointer edges as the frame loop hands them out: Update sees a press in the frame it came in,
// FixedUpdate in exactly one fixed step, the first one after it, whatever the frame rate.
#include <algorithm>
#include <array>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

enum Edge { KeyDown, KeyUp, ButtonDown, ButtonUp, kEdgeCount };
const char* const kEdgeNames[kEdgeCount] = {"GetKeyDown", "GetKeyUp", "GetMouseButtonDown", "GetMouseButtonUp"};

bool Polled(Edge edge) {
    switch (edge) {
        case KeyDown: return Input::GetKeyDown(KeyCode::Escape);
        case KeyUp: return Input::GetKeyUp(KeyCode::Escape);
        case ButtonDown: return Input::GetMouseButtonDown(0);
        case ButtonUp: return Input::GetMouseButtonUp(0);
        default: return false;
    }
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Stands in for a backend: in each press frame the back key and the pointer button go down, in the
// frame after it they come up again.
class PressFeed : public FrameService {
public:
    explicit PressFeed(std::vector<int> pressFrames) : pressFrames_(std::move(pressFrames)) {}

    void PollInput() override {
        Input::BeginFrame();
        if (Contains(pressFrames_, Time::frameCount - 1)) Set(false);
        if (Contains(pressFrames_, Time::frameCount)) Set(true);
    }

private:
    static void Set(bool down) {
        Input::SetKey(KeyCode::Escape, down);
        Input::SetPointerButton(down);
    }
    std::vector<int> pressFrames_;
};

// Writes down, per edge, the frames in which Update saw it and the fixed steps (numbered from 0 over
// the whole run) in which FixedUpdate saw it, and the frame of every fixed step.
class EdgeRecorder : public Component {
public:
    std::array<std::vector<int>, kEdgeCount> updateFrames, fixedSteps;
    std::vector<int> stepFrames;

protected:
    void FixedUpdate() override {
        for (int e = 0; e < kEdgeCount; ++e) {
            if (Polled(Edge(e))) fixedSteps[e].push_back(int(stepFrames.size()));
        }
        stepFrames.push_back(Time::frameCount);
    }
    void Update() override {
        for (int e = 0; e < kEdgeCount; ++e) {
            if (Polled(Edge(e))) updateFrames[e].push_back(Time::frameCount);
        }
    }
};

// The first fixed step that runs in `frame` or later.
int FirstStepFrom(const std::vector<int>& stepFrames, int frame) {
    return int(std::lower_bound(stepFrames.begin(), stepFrames.end(), frame) - stepFrames.begin());
}

struct PressCase {
    const char* name;
    float dt;
    int frames;
    std::vector<int> pressFrames;  // frames count from 1; each press is released in the next frame
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class FixedStepInput : public CoreTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FixedStepInput, EachEdgeReachesUpdateInItsFrameAndExactlyOneFixedStep) {
    const PressCase& c = GetParam();
    Input::Reset();
    PressFeed feed(c.pressFrames);
    Runtime::AddService(&feed);
    // Made in frame 0, so that it has started before the first press.
    EdgeRecorder* recorder = Make("poller")->AddComponent<EdgeRecorder>();
    Frames(c.frames, c.dt);
    Runtime::RemoveService(&feed);

    std::vector<int> releaseFrames;
    for (int f : c.pressFrames) releaseFrames.push_back(f + 1);
    for (int e = 0; e < kEdgeCount; ++e) {
        const bool down = e == KeyDown || e == ButtonDown;
        const std::vector<int>& frames = down ? c.pressFrames : releaseFrames;
        std::vector<int> expectedSteps;
        expectedSteps.reserve(frames.size());
        for (int f : frames) expectedSteps.push_back(FirstStepFrom(recorder->stepFrames, f));
        ASSERT_TRUE(std::adjacent_find(expectedSteps.begin(), expectedSteps.end()) == expectedSteps.end())
            << "the case needs a fixed step between two presses";
        ASSERT_LT(expectedSteps.back(), int(recorder->stepFrames.size())) << "the case needs a step after the last";
        EXPECT_EQ(recorder->updateFrames[e], frames) << kEdgeNames[e] << " in Update";
        EXPECT_EQ(recorder->fixedSteps[e], expectedSteps) << kEdgeNames[e] << " in FixedUpdate";
    }
    Input::Reset();
}

// At 300 frames per second a fixed step runs in one frame in six: the presses fall on every frame of
// that cycle, the one with the step and the five without. At 30 a frame runs one or two steps.
const PressCase kPressCases[] = {
    {"At300FramesPerSecondInEveryFrameOfTheStepCycle", 1.0f / 300.0f, 60, {1, 8, 15, 22, 29, 36}},
    {"At60FramesPerSecond", 1.0f / 60.0f, 24, {1, 3, 5, 7, 9, 11, 13, 15, 17}},
    {"At30FramesPerSecondOnlyTheFirstOfTwoStepsInAFrame", 1.0f / 30.0f, 14, {1, 3, 5, 7, 9, 11}},
};

INSTANTIATE_TEST_SUITE_P(Core, FixedStepInput, ::testing::ValuesIn(kPressCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace coretest
