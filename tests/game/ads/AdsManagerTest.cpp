/*
 * Drives the ad policy with two scripted networks that write to one shared journal, so the order
 * of calls across both can be compared as a single list. A typical test adds the networks, sets
 * their ready flags, starts the ads at a known game time, steps the headless clock to the moment
 * of a request and closes the ad by hand, which lets its completion run. The networks are handed
 * over to the manager; the fixture keeps plain pointers for setting flags and closing ads.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/config/Context.h"
#include "game/config/DataManager.h"
#include "game/config/GameEnums.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/LogCapture.h"
#include "tests/game/ads/FakeNetwork.h"

using namespace platform;

namespace game {

namespace {

class AdsManagerTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.5f;  // exact in binary: the clock lands on the times the cases name

    void SetUp() override {
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        DataManager::SetShowAd(1);
        DataManager::SetDelayFullBanner(60.0f);
        ads = AdsManager::Instance();
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
    }
    // A clean start for the next case of a table.
    void Restart() {
        // GoogleTest runs these two once per test, not once per table row, so they are called by
        // hand. The admob and fallback pointers are not renewed here: AddNetworks has to follow
        // before they are used again.
        TearDown();
        SetUp();
        journal.clear();
    }
    // The preferred network first, then the fallback.
    void AddNetworks() {
        auto first = std::make_unique<FakeNetwork>("admob", journal);
        auto second = std::make_unique<FakeNetwork>("second", journal);
        // Taken before the moves below, which leave both unique_ptrs empty.
        admob = first.get();
        fallback = second.get();
        ads->AddNetwork(std::move(first));
        ads->AddNetwork(std::move(second));
    }
    // Steps whole frames of 0.5 s, so the target must be a multiple of 0.5 and must not lie in the
    // past; otherwise the closing check fails.
    void AdvanceTo(float gameTime) {
        while (Time::time < gameTime) backend->AdvanceFrame(kDt);
        ASSERT_EQ(Time::time, gameTime);
    }
    // Ads started at game time 100.
    void StartAdsAt100() {
        AdvanceTo(100.0f);
        ads->LoadAd();
        // LoadAd has just written a Setup entry for each network added; without this the expected
        // lists would have to begin with them.
        journal.clear();
    }
    // The result refers to the caller's counter, which must therefore live as long as the callback
    // can run. The manager keeps a callback even after running it.
    std::function<void()> Counting(int& count) {
        return [&count] { ++count; };
    }

    std::unique_ptr<HeadlessBackend> backend;
    AdsManager* ads = nullptr;
    // Not owned, and null until AddNetworks has run.
    FakeNetwork* admob = nullptr;
    FakeNetwork* fallback = nullptr;
    std::vector<std::string> journal;
};

// Starting the clock here means that the first interstitial has to wait out a full delay too.
TEST_F(AdsManagerTest, LoadAdStartsEveryNetworkAndTheClock) {
    AddNetworks();
    AdvanceTo(3.0f);
    ads->LoadAd();
    EXPECT_EQ(journal, (std::vector<std::string>{"admob:Setup", "second:Setup"}));
    EXPECT_EQ(ads->lastTimeAds, 3.0f);
}

// The delay must be exceeded, not just reached: with ads started at 100 and a delay of 60, a
// request at 160 is refused and one at 160.5 accepted. The row with ShowAd 0 asks at 300, long
// past the delay, so that time cannot be the reason for its refusal.
TEST_F(AdsManagerTest, GateNeedsShowAdMoreThanDelayFullBannerAndAReadyNetwork) {
    struct Case {
        const char* name;
        int showAd;
        std::optional<float> delay;  // none: the setting's default
        float at;  // game time of the request; ads started at 100
        bool admobReady, secondReady;
        bool shown;
        bool notEnoughTime;
    };
    const Case cases[] = {
        {"exactly the delay still refuses", 1, 60.0f, 160.0f, true, true, false, true},
        {"just after it accepts", 1, 60.0f, 160.5f, true, false, true, false},
        {"the fallback's ad is enough", 1, 60.0f, 160.5f, false, true, true, false},
        {"no ad anywhere refuses quietly", 1, 60.0f, 160.5f, false, false, false, false},
        {"ShowAd 0 refuses quietly", 0, 60.0f, 300.0f, true, true, false, false},
        {"the remote fallback delay", 1, 30.0f, 130.5f, true, false, true, false},
        {"the default delay is 60", 1, std::nullopt, 160.0f, true, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart();
        DataManager::SetShowAd(k.showAd);
        if (k.delay) {
            DataManager::SetDelayFullBanner(*k.delay);
        } else {
            // SetUp has stored 60 under this key, which would hide the default this row is about.
            Prefs::DeleteKey(GameEnums::DELAY_FULLBANNER);
        }
        AddNetworks();
        admob->interstitialReady = k.admobReady;
        fallback->interstitialReady = k.secondReady;
        StartAdsAt100();
        AdvanceTo(k.at);
        LogCapture log;
        EXPECT_EQ(ads->CheckInterstitial(), k.shown);
        int completed = 0;
        ads->ShowInterstitial(Counting(completed));
        // The gate is tried twice, by the check and by the show, so a refusal for time leaves two
        // lines.
        EXPECT_EQ(log.Count(LogCapture::Level::Error, "Not enough time"), k.notEnoughTime ? 2 : 0);
        // An accepted request moves the clock when it is made, before the ad is closed; a refused
        // one leaves it at 100.
        EXPECT_EQ(ads->lastTimeAds, k.shown ? k.at : 100.0f);
        const bool askedANetwork = !journal.empty();
        EXPECT_EQ(askedANetwork, k.shown);
        // Only the network that served holds a completion, and Close on the other would fail its
        // own assertion.
        if (k.shown) (k.admobReady ? admob : fallback)->Close();
        EXPECT_EQ(completed, k.shown ? 1 : 0);
    }
}

TEST_F(AdsManagerTest, PreferredNetworkServesWithTheBannerHiddenAndBackAfterwards) {
    AddNetworks();
    admob->interstitialReady = true;
    fallback->interstitialReady = true;
    StartAdsAt100();
    AdvanceTo(161.0f);
    LogCapture log;
    int completed = 0;
    ads->ShowInterstitial(Counting(completed));
    EXPECT_EQ(journal, (std::vector<std::string>{"admob:HideBanner", "second:HideBanner", "admob:ShowInterstitial"}));
    EXPECT_EQ(completed, 0);  // runs when the ad closes
    journal.clear();
    admob->Close();
    EXPECT_EQ(journal, (std::vector<std::string>{"admob:ShowBanner", "second:ShowBanner"}));
    // One line for two banners: the fakes log nothing, so it comes from the policy.
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "Show Banner"), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsManagerTest, FallbackServesWhenThePreferredHasNoAdAndTheBannerComesBack) {
    AddNetworks();
    fallback->interstitialReady = true;
    StartAdsAt100();
    AdvanceTo(161.0f);
    int completed = 0;
    ads->ShowInterstitial(Counting(completed));
    EXPECT_EQ(journal, (std::vector<std::string>{"admob:HideBanner", "second:HideBanner", "second:ShowInterstitial"}));
    journal.clear();
    fallback->Close();
    EXPECT_EQ(journal, (std::vector<std::string>{"admob:ShowBanner", "second:ShowBanner"}));
    EXPECT_EQ(completed, 1);
}

// No time passes after the start, so the gate would refuse this request. A fake without an ad
// completes inside the show call, which is why the banners are back in the list without a Close.
TEST_F(AdsManagerTest, ForcedWithoutAnyAdAsksTheFallbackWhoseFailureStillCompletes) {
    AddNetworks();
    StartAdsAt100();
    int completed = 0;
    ads->ForceShowInterstitial(Counting(completed));
    EXPECT_EQ(journal, (std::vector<std::string>{"admob:HideBanner", "second:HideBanner", "second:ShowInterstitial",
                                                 "admob:ShowBanner", "second:ShowBanner"}));
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsManagerTest, ForcedSkipsTheGateAndRestartsTheClock) {
    AddNetworks();
    admob->interstitialReady = true;
    StartAdsAt100();
    AdvanceTo(160.5f);
    int gated = 0, forced = 0;
    ads->ShowInterstitial(Counting(gated));
    admob->Close();
    AdvanceTo(161.0f);
    ads->ForceShowInterstitial(Counting(forced));
    EXPECT_EQ(ads->lastTimeAds, 161.0f);
    admob->Close();
    EXPECT_EQ(gated, 1);
    EXPECT_EQ(forced, 1);
    // 221 is exactly 60 s after the forced ad at 161, so still refused. Had the clock stayed at
    // the gated ad's 160.5, 60.5 s would have passed and the check would accept.
    AdvanceTo(221.0f);
    EXPECT_FALSE(ads->CheckInterstitial());  // a full delay from the forced one
    AdvanceTo(221.5f);
    EXPECT_TRUE(ads->CheckInterstitial());
}

// The refused request comes while the first ad is still open. Were its callback stored, closing
// that ad would answer the wrong caller.
TEST_F(AdsManagerTest, AcceptedRequestReplacesTheCallbackARefusedOneDoesNot) {
    AddNetworks();
    admob->interstitialReady = true;
    StartAdsAt100();
    int first = 0, refused = 0;
    ads->ForceShowInterstitial(Counting(first));
    ads->ShowInterstitial(Counting(refused));  // right after: refused by the clock
    admob->Close();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(refused, 0);
    ads->OnInterstitialCompleted();  // the callback is kept: a second completion runs it again
    EXPECT_EQ(first, 2);
}

TEST_F(AdsManagerTest, WithoutNetworksNothingIsReadyAndEveryCallerHearsBackAtOnce) {
    StartAdsAt100();
    AdvanceTo(200.0f);
    EXPECT_FALSE(ads->CheckInterstitial());
    EXPECT_FALSE(ads->CheckVideoRewardReady());
    int gated = 0, forced = 0;
    ads->ShowInterstitial(Counting(gated));
    ads->ForceShowInterstitial(Counting(forced));
    // At 200 the delay is long over, so the missing networks are what refuses. A gated request
    // that is refused gets no callback, while the forced and rewarded ones are answered within the
    // call.
    EXPECT_EQ(gated, 0);
    EXPECT_EQ(forced, 1);
    std::optional<VideoResult> outcome;
    ads->ShowRewardGoogleAdFirst([&](VideoResult r) { outcome = r; });
    EXPECT_EQ(outcome, VideoResult::Failed);
}

TEST_F(AdsManagerTest, RewardedVideoFromTheFirstReadyNetworkWithItsOutcomeAndNoClockChange) {
    struct Case {
        const char* name;
        bool admobReady, secondReady;
        const char* server;
        VideoResult outcome;
    };
    const Case cases[] = {
        {"preferred network", true, true, "admob", VideoResult::Skipped},
        {"fallback network", false, true, "second", VideoResult::Finished},
        {"fallback asked without an ad", false, false, "second", VideoResult::Failed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart();
        AddNetworks();
        admob->rewardedReady = k.admobReady;
        fallback->rewardedReady = k.secondReady;
        // Both fakes get the same outcome, so only the journal tells which one served. Without a
        // ready video a fake reports Failed whatever is set here.
        admob->rewardedOutcome = fallback->rewardedOutcome = k.outcome;
        StartAdsAt100();
        AdvanceTo(101.0f);
        EXPECT_EQ(ads->CheckVideoRewardReady(), k.admobReady || k.secondReady);
        std::vector<VideoResult> outcomes;
        ads->ShowRewardGoogleAdFirst([&](VideoResult r) { outcomes.push_back(r); });
        EXPECT_EQ(outcomes, std::vector<VideoResult>{k.outcome});
        EXPECT_EQ(journal, (std::vector<std::string>{"admob:HideBanner", "second:HideBanner",
                                                     std::string(k.server) + ":ShowRewarded"}));  // banner stays hidden
        // The request was made at 101, yet the clock still reads 100: a rewarded video does not
        // put off the next interstitial.
        EXPECT_EQ(ads->lastTimeAds, 100.0f);
    }
}

TEST_F(AdsManagerTest, ResumeAsksOnlyAMinuteOfRealTimeAfterTimeStartAds) {
    AddNetworks();
    admob->interstitialReady = true;
    ads->LoadAd();  // at game time 0: the gate itself is open from 60 on
    AdvanceTo(100.0f);
    Context::timeStartAds = 50.0f;  // an item video was confirmed at 50 s
    AdvanceTo(110.0f);
    ads->ShowInterstitialOnResume();
    // 110 is exactly 60 s after 50, which is not yet enough; 110.5 is. The gate, counting from 0,
    // would accept at both times, so only the resume rule explains this refusal.
    EXPECT_EQ(ads->lastTimeAds, 0.0f);
    AdvanceTo(110.5f);
    ads->ShowInterstitialOnResume();
    EXPECT_EQ(ads->lastTimeAds, 110.5f);
}

}  // namespace

}  // namespace game
