// Timed routines: every kind of wait, nesting, and how routines stop.
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/routine/Routine.h"
#include "platform/services/LogCapture.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;

// Runs routines handed to it and notes in which frame each of their steps happened.
class Runner : public Component {
public:
    std::vector<int> marks;  // Time::frameCount at each Mark()
    // Read by the condition in AfterFlag, so a test can end that wait by setting it between
    // frames.
    bool flag = false;

    void Mark() { marks.push_back(Time::frameCount); }

    Routine AfterSeconds(float s) {
        Mark();
        co_await WaitForSeconds{s};
        Mark();
    }
    Routine AfterRealSeconds(float s) {
        Mark();
        co_await WaitForSecondsRealtime{s};
        Mark();
    }
    Routine AfterNextFrame() {
        Mark();
        co_await NextFrame{};
        Mark();
        co_await NextFrame{};
        Mark();
    }
    Routine AfterFlag() {
        Mark();
        // The condition captures this and is tested in later frames, so the runner must outlive
        // the wait.
        co_await WaitUntil{[this] { return flag; }};
        Mark();
    }
    // Takes two frames and marks only at its end, so a parent that awaits it from frame 0 sees the
    // mark in frame 2.
    Routine Child() {
        co_await NextFrame{};
        co_await NextFrame{};
        Mark();
    }
    Routine Parent() {
        Mark();
        co_await Child();
        Mark();  // same frame as the child's last step
        co_await NextFrame{};
        Mark();
    }
    // Counts once at the start and once in every frame after it, so the counter reads 1 plus the
    // frames run. The loop has no end of its own: it has to be stopped from outside, and the
    // counter must outlive it.
    Routine Counting(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

struct WaitCase {
    const char* name;
    Routine (Runner::*routine)(float);
    float seconds;
    float timeScale;
    std::vector<int> expectedMarks;  // started between frames, before frame 1
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter.
// Otherwise it would dump the struct's bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaits : public CoreTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheFrameTheWaitEnds) {
    Time::timeScale = GetParam().timeScale;
    Runner* runner = Make("r")->AddComponent<Runner>();
    runner->StartRoutine((runner->*GetParam().routine)(GetParam().seconds));
    // 12 frames go past the longest wait, which takes 10, so a routine that resumed twice or too
    // late would show in the marks.
    Frames(12, 0.1f);
    EXPECT_EQ(runner->marks, GetParam().expectedMarks);
}

// A wait ends in the first frame that reaches its time. With frames of 0.1 s, 0.25 s is passed at
// 0.3, in frame 3. At half speed a frame adds only 0.05 s of scaled time, so 0.5 s takes 10
// frames, while the realtime wait still takes 5.
const WaitCase kWaitCases[] = {
    {"SecondsOnFrameBoundary", &Runner::AfterSeconds, 0.5f, 1.0f, {0, 5}},
    {"SecondsBetweenFrames", &Runner::AfterSeconds, 0.25f, 1.0f, {0, 3}},
    {"ZeroSecondsWaitsAFrame", &Runner::AfterSeconds, 0.0f, 1.0f, {0, 1}},
    {"SecondsAreScaledTime", &Runner::AfterSeconds, 0.5f, 0.5f, {0, 10}},
    {"RealtimeIgnoresTheTimeScale", &Runner::AfterRealSeconds, 0.5f, 0.5f, {0, 5}},
};

INSTANTIATE_TEST_SUITE_P(Core, RoutineWaits, ::testing::ValuesIn(kWaitCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CoreTest, RoutineRunsAtOnceThenOncePerNextFrame) {
    Runner* runner = Make("r")->AddComponent<Runner>();
    Frames(2);
    runner->StartRoutine(runner->AfterNextFrame());
    EXPECT_THAT(runner->marks, ElementsAre(2));
    // One frame more than the routine has waits, to show that it adds nothing after its end.
    Frames(3);
    EXPECT_THAT(runner->marks, ElementsAre(2, 3, 4));
}

// Started from Update, a routine's first wait still ends in a later frame, not in this frame's
// routine phase.
class StartsInUpdate : public Runner {
protected:
    void Update() override {
        // Update runs every frame, so without this check new routines would start in each of them.
        if (Time::frameCount == 1) {
            StartRoutine(AfterNextFrame());
            StartRoutine(AfterSeconds(0.0f));
        }
    }
};

TEST_F(CoreTest, RoutineStartedInUpdateResumesNoEarlierThanTheNextFrame) {
    Runner* runner = Make("r")->AddComponent<StartsInUpdate>();
    Frames(1);
    EXPECT_THAT(runner->marks, ElementsAre(1, 1));
    Frames(2);
    // Both routines resume in frame 2. The zero-second one ends there, so the mark in frame 3
    // comes from the other one's second wait.
    EXPECT_THAT(runner->marks, ElementsAre(1, 1, 2, 2, 3));
}

// Writes to the same journal as the routine under test, so a single list shows the order of
// drawing and resuming.
class EndOfFrameProbe : public FrameService {
public:
    void Draw() override { Journal().push_back("Draw"); }
};

TEST_F(CoreTest, EndOfFrameResumesAfterDrawingInTheSameFrame) {
    EndOfFrameProbe drawing;
    Runtime::AddService(&drawing);
    Runner* runner = Make("r")->AddComponent<Runner>();
    // The runner is passed as a parameter, not captured. Parameters are copied into the
    // coroutine's own frame, while captures stay in the lambda object and are lost with it if it
    // goes first.
    auto routine = [](Runner* r) -> Routine {
        co_await NextFrame{};
        Journal().push_back("before " + std::to_string(Time::frameCount));
        co_await EndOfFrame{};
        Journal().push_back("end of " + std::to_string(Time::frameCount));
        co_await EndOfFrame{};  // awaited at a frame end: the end of the next frame
        Journal().push_back("end of " + std::to_string(Time::frameCount));
        (void)r;
    };
    runner->StartRoutine(routine(runner));
    Frames(3);
    // The service is a local variable registered by its address, so it must be taken out before
    // the test returns.
    Runtime::RemoveService(&drawing);
    EXPECT_THAT(TakeJournal(), ElementsAre("before 1", "Draw", "end of 1", "Draw", "end of 2", "Draw"));
}

TEST_F(CoreTest, WaitUntilIsTestedAfterUpdateEachFrame) {
    Runner* runner = Make("r")->AddComponent<Runner>();
    runner->StartRoutine(runner->AfterFlag());
    Frames(3);
    EXPECT_THAT(runner->marks, ElementsAre(0));
    runner->flag = true;  // already true when the next routine phase tests it
    Frames(1);
    EXPECT_THAT(runner->marks, ElementsAre(0, 4));
}

TEST_F(CoreTest, NestedRoutineResumesItsParentWhenItEnds) {
    Runner* runner = Make("r")->AddComponent<Runner>();
    runner->StartRoutine(runner->Parent());
    Frames(4);
    // The parent marks at 0, the child waits through frames 1 and 2 and marks, the parent goes on
    // in that same frame, and its own wait ends in frame 3.
    EXPECT_THAT(runner->marks, ElementsAre(0, 2, 2, 3));
}

TEST_F(CoreTest, DeactivatingTheObjectStopsItsRoutinesButDisablingDoesNot) {
    SceneObject* object = Make("r");
    Runner* runner = object->AddComponent<Runner>();
    int counter = 0;
    runner->StartRoutine(runner->Counting(&counter));
    Frames(2);
    // One count at the start and one for each of the two frames.
    EXPECT_EQ(counter, 3);
    runner->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(counter, 5) << "a disabled component keeps its routines";
    runner->SetEnabled(true);
    object->SetActive(false);
    Frames(2);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(counter, 5) << "deactivation stops routines for good";
}

TEST_F(CoreTest, DeactivatingAnAncestorStopsRoutinesAndInactiveObjectsStartNone) {
    SceneObject* panel = Make("panel");
    Runner* runner = Make("child", panel)->AddComponent<Runner>();
    int counter = 0;
    runner->StartRoutine(runner->Counting(&counter));
    panel->SetActive(false);
    Frames(2);
    EXPECT_EQ(counter, 1);
    LogCapture log;
    // The counter stays at 1 below, so calling Counting runs none of its body. The first step
    // happens only once StartRoutine accepts the routine.
    EXPECT_FALSE(runner->StartRoutine(runner->Counting(&counter)));
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "inactive"), 1);
    EXPECT_EQ(counter, 1);
}

TEST_F(CoreTest, RoutineThatHidesItsOwnObjectStopsAtItsNextWait) {
    SceneObject* object = Make("r");
    Runner* runner = object->AddComponent<Runner>();
    auto hideSelf = [](Runner* r) -> Routine {
        co_await NextFrame{};
        r->gameObject()->SetActive(false);
        r->Mark();  // still runs: the step goes on until it waits
        co_await NextFrame{};
        r->Mark();
    };
    runner->StartRoutine(hideSelf(runner));
    Frames(3);
    EXPECT_THAT(runner->marks, ElementsAre(1));
}

TEST_F(CoreTest, DestroyingTheObjectStopsItsRoutines) {
    SceneObject* object = Make("r");
    Runner* runner = object->AddComponent<Runner>();
    int counter = 0;
    runner->StartRoutine(runner->Counting(&counter));
    // This one is waiting inside its child when the object goes, so a nested wait is stopped too.
    // The runner's marks cannot be read afterwards, which is why the counter is a local of the
    // test.
    runner->StartRoutine(runner->Parent());
    Destroy(object);
    Frames(3);
    EXPECT_EQ(counter, 1);
}

TEST_F(CoreTest, StopRoutineAndStopAllRoutines) {
    Runner* runner = Make("r")->AddComponent<Runner>();
    int a = 0, b = 0, c = 0;
    RoutineHandle first = runner->StartRoutine(runner->Counting(&a));
    runner->StartRoutine(runner->Counting(&b));
    Frames(1);
    runner->StopRoutine(first);
    Frames(1);
    // The first routine counts at its start and in one frame before it is stopped, and the second
    // goes on for one frame more.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    runner->StopAllRoutines();
    // Stopping all routines ends those running at that moment. The runner can still start new
    // ones, and this one counts at its start and in one frame.
    RoutineHandle later = runner->StartRoutine(runner->Counting(&c));
    Frames(1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 2);
    EXPECT_TRUE(later);
}

TEST_F(CoreTest, ExceptionInARoutineIsLoggedAndStopsOnlyThatRoutine) {
    Runner* runner = Make("thrower")->AddComponent<Runner>();
    int counter = 0;
    auto healthy = [](Runner* r) -> Routine {
        co_await NextFrame{};
        co_await r->Child();
    };
    auto failingChild = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("board state lost");
    };
    // The child comes in as a plain function pointer, which the + at the call makes from the
    // lambda without captures. The pointer is copied into the coroutine's frame.
    auto parentOfFailing = [](Runner* r, Routine (*child)()) -> Routine {
        co_await child();
        r->Mark();  // never: the whole routine stops
    };
    LogCapture log;
    runner->StartRoutine(runner->Counting(&counter));
    runner->StartRoutine(parentOfFailing(runner, +failingChild));
    runner->StartRoutine(healthy(runner));
    EXPECT_NO_THROW(Frames(4));
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "board state lost"), 1);
    // The failing child throws in frame 1. The healthy routine waits through frame 1 and its child
    // through frames 2 and 3, so its mark is 3.
    EXPECT_THAT(runner->marks, ElementsAre(3));  // from healthy's child only
}

}  // namespace
}  // namespace coretest
