// The frame loop: the order of its phases and the number of fixed steps per frame.
#include <gmock/gmock.h>

#include "platform/routine/Routine.h"
#include "platform/scene/MainThread.h"
#include "platform/tween/Tween.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;

// Journals the two service calls of a frame, one near its beginning and one near its end, to frame
// what the component writes between them.
class JournalService : public FrameService {
public:
    void PollInput() override { Journal().push_back("PollInput"); }
    void Draw() override { Journal().push_back("Draw"); }
};

// Leaves one journal entry for each phase a component can take part in: its own updates, a tween's
// step, and routines resumed after the tweens and after drawing.
class PhaseProbe : public Component {
public:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            Journal().push_back("Routine");
        }
    }
    Routine EveryFrameEnd() {
        for (;;) {
            co_await EndOfFrame{};
            Journal().push_back("EndOfFrame");
        }
    }

protected:
    void Start() override {
        StartRoutine(EveryFrame());
        StartRoutine(EveryFrameEnd());
        // 100 seconds is far longer than the test runs, so the tween steps in each checked frame
        // and does not end in between.
        Tween::Value<float>(
            0.0f, 1.0f, 100.0f, [](const float&) { Journal().push_back("Tween"); }, gameObject());
    }
    void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
    void Update() override { Journal().push_back("Update"); }
};

TEST_F(CoreTest, FramePhasesRunInOrder) {
    JournalService service;
    Runtime::AddService(&service);
    Make("probe")->AddComponent<PhaseProbe>();
    Frames(1);  // starts the routines and the tween
    // Throws away the first frame's entries, since starting the component makes that frame unlike
    // the ones after it.
    TakeJournal();

    MainThread::Post([] { Journal().push_back("Posted"); });
    Frames(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Posted", "PollInput", "FixedUpdate", "Update", "Tween", "Routine", "Draw", "EndOfFrame"));
    Runtime::RemoveService(&service);
    Frames(1);
    // Without the service its two entries are gone, and the posted call has run only once. The
    // remaining phases keep their order.
    EXPECT_THAT(TakeJournal(), ElementsAre("FixedUpdate", "Update", "Tween", "Routine", "EndOfFrame"));
}

// A piece slides to its cell and is then parked by a routine that waited for the slide: the routine's
// value must stand, not be overwritten by the slide's last step in the same frame.
class SlideThenPark : public Component {
public:
    // The tween and the routine's wait share this one length, which is what makes them end in the
    // same frame.
    static constexpr float kSlide = 0.1f;
    const Vector3 slideTo{100.0f, 0.0f, 0.0f};
    const Vector3 parkAt{5.0f, 5.0f, 0.0f};
    bool parked = false;

protected:
    void Start() override {
        // Both are started in the same call. Tweens step before routines resume, so in the shared
        // last frame the slide writes its end position first and Park then replaces it.
        Tween::Move(gameObject(), slideTo, kSlide);
        StartRoutine(Park());
    }

private:
    Routine Park() {
        co_await WaitForSeconds{kSlide};
        gameObject()->SetPosition(parkAt);
        parked = true;
    }
};

TEST_F(CoreTest, WhatARoutineSetsAfterItsWaitWinsOverATweenEndingInTheSameFrame) {
    SceneObject* piece = Make("piece");
    SlideThenPark* slide = piece->AddComponent<SlideThenPark>();
    Frames(5);  // the start frame and four slide steps
    ASSERT_FALSE(slide->parked);
    EXPECT_NE(piece->position(), slide->slideTo) << "the slide is still running";
    Frames(1);  // the slide's last step and the routine's wake-up
    ASSERT_TRUE(slide->parked) << "both end in this frame";
    EXPECT_EQ(piece->position(), slide->parkAt);
    Frames(1);
    EXPECT_EQ(piece->position(), slide->parkAt) << "the finished slide writes no more";
}

class FixedCounter : public Component {
public:
    int steps = 0;
    float deltaSeen = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        // While fixed steps run, Time::deltaTime holds the fixed step and not the frame's own, and
        // the test compares this copy with it.
        deltaSeen = Time::deltaTime;
    }
};

struct FixedCase {
    const char* name;
    float dt;
    std::vector<int> stepsPerFrame;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class FixedSteps : public CoreTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, WholeStepsOfAccumulatedTimeRunEachFrame) {
    FixedCounter* counter = Make("o")->AddComponent<FixedCounter>();
    std::vector<int> counts;
    for (size_t i = 0; i < GetParam().stepsPerFrame.size(); ++i) {
        // Reset before every frame, so that each count belongs to one frame while the time left
        // over still carries on in the runtime.
        counter->steps = 0;
        Runtime::Frame(GetParam().dt, GetParam().dt);
        counts.push_back(counter->steps);
        if (counter->steps > 0) {
            EXPECT_EQ(counter->deltaSeen, Time::fixedDeltaTime);
        }
        EXPECT_EQ(Time::deltaTime, GetParam().dt) << "the frame's own step is back after the fixed steps";
    }
    EXPECT_EQ(counts, GetParam().stepsPerFrame);
}

// A step is 0.02 s and the remainder is kept. A frame of 0.05 s runs 2 steps and leaves 0.01; the
// next has 0.06 to spend and runs 3. Frames of 0.01 s run a step only every second time.
const FixedCase kFixedCases[] = {
    {"ExactStep", 0.02f, {1, 1, 1, 1}},
    {"LongFrames", 0.05f, {2, 3, 2, 3}},
    {"ShortFrames", 0.01f, {0, 1, 0, 1}},
    {"OneAndAHalfSteps", 0.03f, {1, 2, 1, 2}},
    {"Stall", 0.1f, {5, 5}},
    {"Paused", 0.0f, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Core, FixedSteps, ::testing::ValuesIn(kFixedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CoreTest, ClocksFollowTheFrameSteps) {
    Time::timeScale = 0.5f;
    Runtime::Frame(0.1f, 0.1f);
    // The two arguments differ here to tell the clocks apart: the first is scaled, 0.1 x 0.5 =
    // 0.05, and the second feeds the unscaled clocks, 0.1 + 0.2 = 0.3.
    Runtime::Frame(0.1f, 0.2f);
    EXPECT_EQ(Time::frameCount, 2);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(Time::time, 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 0.3f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 0.3f);
    // Fixed time follows the scaled clock: 0.05 s runs 2 steps, and the remainder with the next
    // 0.05 s runs 3 more, so 5 steps of 0.02 make 0.1.
    EXPECT_FLOAT_EQ(Time::fixedTime, 0.1f);
}

}  // namespace
}  // namespace coretest
