#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/config/Context.h"
#include "game/messaging/ConfirmPopup.h"
#include "tests/game/ads/FakeNetwork.h"
#include "tests/game/messaging/PopupFixture.h"

using namespace platform;

namespace game {

namespace {

// A network whose rewarded video stays on screen until the test says how it ended.
class HeldNetwork : public FakeNetwork {
public:
    using FakeNetwork::FakeNetwork;
    void ShowRewarded(std::function<void(VideoResult)> outcome) override { open.push_back(std::move(outcome)); }
    void End(VideoResult result) {
        ASSERT_FALSE(open.empty());
        std::function<void(VideoResult)> outcome = std::move(open.front());
        open.pop_front();
        outcome(result);
    }
    std::deque<std::function<void(VideoResult)>> open;
};

// The rewarded-video prompt over the ad policy with one network, which writes what it is asked into
// the journal, as the actions given to the prompt do.
class VideoPromptTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto owned = std::make_unique<FakeNetwork>("ads", journal);
        network = owned.get();
        AdsManager::Instance()->AddNetwork(std::move(owned));
    }
    std::function<void()> Writes(std::string entry) {
        return [this, entry = std::move(entry)] { journal.push_back(entry); };
    }
    // A failure action that also says whether the player was told first.
    std::function<void()> WritesFailure() {
        return [this] { journal.push_back(Visible() ? "failed after a notice" : "failed"); };
    }

    // The journal without the networks' entries ("network:call").
    std::vector<std::string> ActionsRun() const {
        std::vector<std::string> actions;
        for (const std::string& entry : journal)
            if (entry.find(':') == std::string::npos) actions.push_back(entry);
        return actions;
    }
    // A fallback network with a video ready, which ends when the test says.
    HeldNetwork* AddHeldNetwork() {
        auto owned = std::make_unique<HeldNetwork>("held", journal);
        HeldNetwork* held = owned.get();
        held->rewardedReady = true;
        AdsManager::Instance()->AddNetwork(std::move(owned));
        return held;
    }

    std::vector<std::string> journal;
    FakeNetwork* network = nullptr;
};

TEST_F(VideoPromptTest, WithNoVideoReadyThePlayerIsToldSoAndNothingElseHappens) {
    Context::CallbackVideoSuccess = Writes("earlier success");
    Context::ShowVideoAds("item_change_block", Writes("success"), Writes("failed"));
    ExpectNotice("Notice", "Video not available now. Wait a second and Try again!", "Yes");
    EXPECT_TRUE(journal.empty());  // no banner hidden, no video asked for, no action run

    Tap(ConfirmPopup::Init()->buttonYes);
    EXPECT_FALSE(Visible().has_value());
    EXPECT_TRUE(journal.empty());
    Context::CallbackVideoSuccess();  // the pending request's action is still there
    EXPECT_EQ(journal, (std::vector<std::string>{"earlier success"}));
}

TEST_F(VideoPromptTest, EachOutcomeBringsTheBannerBackThenTheRewardOrANoticeAndTheFailureAction) {
    network->rewardedReady = true;
    const std::vector<std::string> shown = {"ads:HideBanner", "ads:ShowRewarded", "ads:ShowBanner"};
    const struct {
        const char* name;
        VideoResult outcome;
        bool withFailureAction;
        const char* title;  // null: no notice
        const char* message;
        const char* after;  // what ran after the banner came back; null: nothing
    } cases[] = {
        {"watched", VideoResult::Finished, true, nullptr, nullptr, "success"},
        {"skipped", VideoResult::Skipped, true, "Notice", "you have to watch until ending video",
         "failed after a notice"},
        {"failed", VideoResult::Failed, true, "Error", "Watching ad failed. Try again!", "failed after a notice"},
        // The items give no failure action: the one of the request before is not kept.
        {"failed, no failure action", VideoResult::Failed, false, "Error", "Watching ad failed. Try again!", nullptr},
        {"skipped, no failure action", VideoResult::Skipped, false, "Notice", "you have to watch until ending video",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        network->rewardedOutcome = c.outcome;
        Context::ShowVideoAds("item_boom", Writes("success"),
                              c.withFailureAction ? WritesFailure() : std::function<void()>());
        std::vector<std::string> expected = shown;
        if (c.after != nullptr) expected.push_back(c.after);
        EXPECT_EQ(journal, expected);
        if (c.title == nullptr) {
            EXPECT_FALSE(Visible().has_value());
        } else {
            ExpectNotice(c.title, c.message, "OK");
        }
        BasePopup::CloseCurrentPopup();
    }
}

TEST_F(VideoPromptTest, ASecondRequestBeforeTheOutcomeReplacesTheActions) {
    HeldNetwork* held = AddHeldNetwork();
    Context::ShowVideoAds("item_change_block", Writes("first success"), Writes("first failed"));
    Context::ShowVideoAds("item_boom", Writes("second success"));
    journal.clear();
    held->End(VideoResult::Finished);
    EXPECT_EQ(journal, (std::vector<std::string>{"ads:ShowBanner", "held:ShowBanner", "second success"}));

    journal.clear();
    held->End(VideoResult::Skipped);  // the second request's outcome: its actions were kept after use
    EXPECT_EQ(journal, (std::vector<std::string>{"ads:ShowBanner", "held:ShowBanner"}));
    ExpectNotice("Notice", "you have to watch until ending video", "OK");
}

TEST_F(VideoPromptTest, TheRewardMayAskForTheNextVideoAndStillRunsToItsEnd) {
    HeldNetwork* held = AddHeldNetwork();
    Context::ShowVideoAds("item_change_block", [this, note = std::string("first reward given")] {
        Context::ShowVideoAds("item_boom", Writes("second reward given"));
        journal.push_back(note);
    });
    held->End(VideoResult::Finished);
    held->End(VideoResult::Finished);
    EXPECT_EQ(ActionsRun(), (std::vector<std::string>{"first reward given", "second reward given"}));
}

TEST_F(VideoPromptTest, ConfirmingInThePopupAsksForTheVideoAndTheConfirmationRunsToItsEnd) {
    const struct {
        const char* name;
        bool ready;
        std::vector<std::string> ran;
        bool notice;
    } cases[] = {
        {"video ready",
         true,
         {"ads:HideBanner", "ads:ShowRewarded", "ads:ShowBanner", "changed", "asked for a video"},
         false},
        {"no video", false, {"asked for a video"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        network->rewardedReady = c.ready;
        // The notice fills the same popup while its first button's action is still running.
        const auto confirm = [this, note = std::string("asked for a video")] {
            Context::ShowVideoAds("item_change_block", Writes("changed"));
            journal.push_back(note);
        };
        ConfirmPopup* popup = ConfirmPopup::Init();
        popup->ShowPopup("CHANGE BLOCKS", "Watch a small video to use this item?", confirm, {}, "YES", "NO", {}, true,
                         true);
        Tap(popup->buttonYes);
        EXPECT_EQ(journal, c.ran);
        if (c.notice) {
            ExpectNotice("Notice", "Video not available now. Wait a second and Try again!", "Yes");
        } else {
            EXPECT_FALSE(Visible().has_value());
        }
        BasePopup::CloseCurrentPopup();
    }
}

}  // namespace

}  // namespace game
