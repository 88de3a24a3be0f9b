#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/ChaosChecks.h"
#include "platform/input/KeyCode.h"
#include "tests/app/scene/ShellFixture.h"

using namespace platform;

namespace app {

namespace {

// The quit question on the game scene's home panel, played frame by frame with the chaos checks after
// every frame, as the chaos player runs them.
class ChaosChecksTest : public ShellFixture {
protected:
    enum class Step {
        Back,  // the back key asks
        PressNo,  // a finger down on No, where it is now
        ReleaseNo,  // and up at the same place
        TapNo,  // down and up in one frame
        Hide,  // something other than an answer takes the question away
    };
    struct Play {
        Step step;
        int frames;  // run after the step
    };

    // Whether quit-stays fails in these plays, from a freshly opened game.
    bool QuitStaysFails(const std::vector<Play>& plays) {
        OpenGame();
        ChaosChecks checks;
        int64_t frame = 0;
        for (const Play& play : plays) {
            Do(play.step);
            for (int i = 0; i < play.frames; ++i) {
                backend->AdvanceFrame();
                checks.AfterFrame(frame++);
            }
        }
        return checks.failed("quit-stays");
    }

private:
    void Do(Step step) {
        switch (step) {
            case Step::Back: backend->PressKey(KeyCode::Escape); break;
            case Step::PressNo:
                no_ = Where("ExitPanel/No");
                backend->PointerDown(no_);
                break;
            case Step::ReleaseNo: backend->PointerUp(no_); break;
            case Step::TapNo:
                Do(Step::PressNo);
                Do(Step::ReleaseNo);
                break;
            case Step::Hide: Named("ExitBackdrop")->SetActive(false); break;
        }
    }

    Vector2 no_;
};

constexpr int kUp = 30;  // frames for the question to pop in and its backdrop to fade in
constexpr int kGone = 40;  // for a No's shrink, fade out and delayed hide

// A No answers the question whether it comes while the panel pops in or once it is up; the question
// going away otherwise is a violation, also when an earlier question of the run was answered.
TEST_F(ChaosChecksTest, QuitStaysUntilAnAnswerReachesTheQuestionItself) {
    using enum Step;
    const struct {
        const char* name;
        std::vector<Play> plays;
        bool fails;
    } cases[] = {
        {"No once the question is up", {{Back, kUp}, {PressNo, 1}, {ReleaseNo, kGone}}, false},
        {"No held over the second and third frames of the pop-in",
         {{Back, 2}, {PressNo, 1}, {ReleaseNo, kGone}},
         false},
        {"No tapped on the second frame of the pop-in", {{Back, 2}, {TapNo, kGone}}, false},
        {"No tapped on the third frame of the pop-in", {{Back, 3}, {TapNo, kGone}}, false},
        {"No tapped on the fourth frame of the pop-in", {{Back, 4}, {TapNo, kGone}}, false},
        {"hidden while up, unanswered", {{Back, kUp}, {Hide, 5}}, true},
        {"No, asked again, the new one hidden",
         {{Back, kUp}, {PressNo, 1}, {ReleaseNo, kGone}, {Back, kUp}, {Hide, 5}},
         true},
        {"No in the pop-in, asked again, the new one hidden",
         {{Back, 3}, {TapNo, kGone}, {Back, kUp}, {Hide, 5}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuitStaysFails(c.plays), c.fails);
    }
}

}  // namespace

}  // namespace app
