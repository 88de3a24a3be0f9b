#include <string>

#include <gtest/gtest.h>

#include "app/autoplay/ChaosAction.h"
#include "app/autoplay/ChaosRun.h"
#include "desktop/ads/AdSandbox.h"

namespace app {

namespace {

// An action list written as text reads back as the same list; what is not an action is refused with
// the word that is wrong.
TEST(ChaosActionTest, ListsReadBackAsWrittenAndBadWordsAreNamed) {
    const ChaosActions actions = {
        {0, ChaosAction::Kind::Tap, 1, 2, 3},      {5, ChaosAction::Kind::Drag, 4294967295u, 0, 7},
        {5, ChaosAction::Kind::Back, 2, 0, 0},     {90, ChaosAction::Kind::Pause, 3, 8, 1140},
        {91, ChaosAction::Kind::Answer, 1, 59, 0}, {4000, ChaosAction::Kind::Play, 12, 7, 0}};
    const std::string text = ActionsText(actions);
    EXPECT_EQ(text.substr(0, 22), "0:tap:1:2:3 5:drag:429");
    std::string why;
    const std::optional<ChaosActions> read = ParseActions("  " + text + "\n", why);
    ASSERT_TRUE(read.has_value()) << why;
    EXPECT_EQ(*read, actions);

    struct Bad {
        const char* text;
        const char* named;
    };
    for (const Bad& bad : {Bad{"12:tap:1:2", "12:tap:1:2"}, Bad{"12:jump:1:2:3", "12:jump:1:2:3"},
                           Bad{"-1:tap:1:2:3", "-1:tap:1:2:3"}, Bad{"3:tap:1:2:x", "3:tap:1:2:x"},
                           Bad{"9:tap:0:0:0 3:tap:0:0:0", "order of their frames at \"3:tap:0:0:0\""}}) {
        SCOPED_TRACE(bad.text);
        why.clear();
        EXPECT_FALSE(ParseActions(bad.text, why).has_value());
        EXPECT_NE(why.find(bad.named), std::string::npos) << why;
    }
}

// The same seed gives the same run: the same actions on the same frames, the same moments and the
// same violations; and the actions it drew, played back as a script, give that run again.
TEST(ChaosRunTest, ASeedAndItsActionsGiveTheSameRunEveryTime) {
    ChaosRun::Options options;
    options.seed = 5;
    options.board = 8;
    options.seconds = 40.0;
    const ChaosRun::Result first = ChaosRun::Run(options);
    const ChaosRun::Result second = ChaosRun::Run(options);
    ASSERT_GT(first.actions.size(), 10u);
    EXPECT_EQ(ActionsText(first.actions), ActionsText(second.actions));
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.stats.controls, second.stats.controls);
    EXPECT_EQ(first.stats.placements, second.stats.placements);
    options.script = first.actions;
    const ChaosRun::Result replayed = ChaosRun::Run(options);
    EXPECT_EQ(ActionsText(replayed.actions), ActionsText(first.actions));
    EXPECT_EQ(replayed.stats.controls, first.stats.controls);
    EXPECT_EQ(replayed.stats.placements, first.stats.placements);
    ASSERT_EQ(replayed.violations.size(), first.violations.size());
    for (size_t i = 0; i < first.violations.size(); ++i) {
        EXPECT_EQ(replayed.violations[i].check, first.violations[i].check);
        EXPECT_EQ(replayed.violations[i].frame, first.violations[i].frame);
    }
}

// The sandbox script of a seed is one the stand-ins accept, and it is the same for the same seed.
TEST(ChaosRunTest, EverySeedScriptsAnAdsSandboxTheStandInsAccept) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::string why;
        EXPECT_TRUE(desktop::AdSandbox::Parse(ChaosRun::AdsSandbox(seed), why).has_value()) << why;
        EXPECT_EQ(ChaosRun::AdsSandbox(seed), ChaosRun::AdsSandbox(seed));
    }
    EXPECT_NE(ChaosRun::AdsSandbox(1), ChaosRun::AdsSandbox(2));
}

}  // namespace

}  // namespace app
