// When the game asks the ad policy for ads, through the real scene: the networks start 3 s after the
// scene opens, an interstitial follows every lost game, coming back to the game after more than a
// minute asks for one, and so does Home on the pause panel. The policy itself is tested on its own.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdsManager.h"
#include "game/config/DataManager.h"
#include "tests/game/ads/FakeNetwork.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

namespace {

// One network, installed before the scene opens. The start-up sequence counts as done at 0 s, so that
// no remote value replaces the settings a case chooses.
class AdTriggersTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        InstallNetwork();
    }
    void InstallNetwork() {
        journal.clear();
        auto fake = std::make_unique<FakeNetwork>("net", journal);
        network = fake.get();
        AdsManager::Instance()->AddNetwork(std::move(fake));
        Context::isInit = true;
        DataManager::SetShowAd(1);
        DataManager::SetDelayAd(0.5f);
        DataManager::SetDelayFullBanner(60.0f);
    }
    int Calls(const std::string& call) const { return int(std::count(journal.begin(), journal.end(), "net:" + call)); }
    int Interstitials() const { return Calls("ShowInterstitial"); }
    void AdvanceTo(double gameTime) { backend->AdvanceSeconds(float(gameTime - Time::timeAsDouble)); }

    std::vector<std::string> journal;
    FakeNetwork* network = nullptr;
};

TEST_F(AdTriggersTest, TheNetworksStartThreeSecondsAfterTheSceneOpens) {
    Open();
    AdvanceTo(2.95);
    EXPECT_EQ(Calls("Setup"), 0);
    AdvanceTo(3.1);
    EXPECT_EQ(Calls("Setup"), 1);
    EXPECT_NEAR(AdsManager::Instance()->lastTimeAds, 3.0f, 0.05f);
    AdvanceTo(10.0);
    EXPECT_EQ(Calls("Setup"), 1);
}

// Forced: the game is lost well within DelayFullBanner of the ads' start, where a gated request fails.
TEST_F(AdTriggersTest, EveryLostGameIsFollowedByAnInterstitialOnceItsScoreIsCounted) {
    LoseAGame(150);
    ASSERT_TRUE(
        AdvanceUntil([this] { return driver->GameOverPanel->activeSelf() && gameOver->buttons->activeSelf(); }, 5.0f));
    const double counted = Time::timeAsDouble;
    AdvanceTo(counted + 0.45);
    EXPECT_EQ(Interstitials(), 0);
    AdvanceTo(counted + 0.55);
    EXPECT_EQ(Interstitials(), 1);
    AdvanceTo(counted + 3.0);
    EXPECT_EQ(Interstitials(), 1);
}

// The interstitial that follows a lost game is the game's, not its panel's: a button that leaves the
// panel before DelayAd has passed does not lose it. DelayAd here outlasts the 1.1 s the panel stays
// after Replay.
TEST_F(AdTriggersTest, TheInterstitialAfterALostGameComesWhicheverButtonLeavesThePanelAtOnce) {
    for (const char* button : {"ContinueButton", "HomeButton", "ReplayButton"}) {
        SCOPED_TRACE(button);
        EndApp();
        StartApp();
        InstallNetwork();
        DataManager::SetDelayAd(2.0f);
        LoseAGame(150);
        ASSERT_TRUE(AdvanceUntil([this] { return gameOver->buttons->activeInHierarchy(); }, 5.0f));
        const double counted = Time::timeAsDouble;
        Tap(std::string("GameOverPanel/PnGameOver/Buttons/") + button);
        AdvanceTo(counted + 1.95);
        EXPECT_EQ(Interstitials(), 0);
        AdvanceTo(counted + 2.05);
        EXPECT_EQ(Interstitials(), 1);
        AdvanceTo(counted + 4.0);
        EXPECT_EQ(Interstitials(), 1);
    }
}

TEST_F(AdTriggersTest, ComingBackMoreThanAMinuteAfterStartUpAsksForAnInterstitial) {
    struct Case {
        const char* name;
        double resumeAt;  // seconds of real time since start-up
        bool onTheHomePanel;
        int interstitials;
    };
    const Case cases[] = {
        {"after a minute", 61.0, false, 1},
        {"within the minute", 50.0, false, 0},
        {"on the home panel", 61.0, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EndApp();
        StartApp();
        InstallNetwork();
        network->interstitialReady = true;
        DataManager::SetDelayFullBanner(1.0f);  // the minute is the rule under test, not the gate
        Open();
        if (!k.onTheHomePanel) Play();
        AdvanceTo(k.resumeAt - 1.0);
        Runtime::Pause(true);
        AdvanceTo(k.resumeAt);
        Runtime::Pause(false);
        EXPECT_EQ(Interstitials(), k.interstitials);
    }
}

TEST_F(AdTriggersTest, HomeOnThePausePanelAsksForAnInterstitialThroughTheGate) {
    struct Case {
        const char* name;
        float delayFullBanner;
        int interstitials;
    };
    for (const Case& k : {Case{"the gate open", 5.0f, 1}, Case{"too soon after the ads' start", 60.0f, 0}}) {
        SCOPED_TRACE(k.name);
        EndApp();
        StartApp();
        InstallNetwork();
        network->interstitialReady = true;
        DataManager::SetDelayFullBanner(k.delayFullBanner);
        Open();
        Play();
        AdvanceTo(10.0);
        Tap("PauseButton");
        Tap("PausePanel/PnPause/HomeButton");
        EXPECT_EQ(Interstitials(), k.interstitials);
    }
}

}  // namespace

}  // namespace game
