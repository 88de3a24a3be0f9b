// The second network's client on its desktop stand-in: how shows end, what is loaded again, and
// events of placements it does not have.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdsManager.h"
#include "game/ads/GameAdConfig.h"
#include "game/ads/VexaAdvertisement.h"
#include "game/ads/VexaNetwork.h"
#include "game/config/DataManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LogCapture.h"
#include "tests/game/ads/AdSandboxFixture.h"

using namespace platform;

namespace game {

namespace {

class VexaAdvertisementTest : public AdSandboxFixture {
protected:
    // The client placed and started, as the game does.
    VexaAdvertisement* Start() {
        // The scene owns the component, and callers only borrow the pointer. Init leads to the
        // first loads without a further call, so a test that scripts the sandbox writes the script
        // before calling Start.
        VexaAdvertisement* client = SceneObject::Create("VexaAdvertisement")->AddComponent<VexaAdvertisement>();
        client->Init();
        return client;
    }
};

TEST_F(VexaAdvertisementTest, AShowEndsAsItWentAndOnlySomeEndsLoadThePlacementAgain) {
    struct Case {
        bool rewarded;
        const char* outcome;  // the sandbox's word for the ad
        bool watched;  // the player waits for the countdown before closing
        std::optional<VideoResult> result;  // a rewarded video's; an interstitial just completes
        bool loadsAgain;
    };
    const Case cases[] = {
        {true, "succeed", true, VideoResult::Finished, true},
        {true, "succeed", false, VideoResult::Skipped, true},
        {true, "skip", true, VideoResult::Skipped, true},
        {true, "complete", false, VideoResult::Finished, true},
        {true, "indeterminate", true, VideoResult::Failed, false},
        {true, "fail-show", false, VideoResult::Failed, false},
        {false, "succeed", false, std::nullopt, true},
        {false, "complete", false, std::nullopt, true},
        {false, "skip", false, std::nullopt, false},
        {false, "indeterminate", false, std::nullopt, false},
        {false, "fail-show", false, std::nullopt, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.rewarded ? "rewarded " : "interstitial ") + k.outcome +
                     (k.watched ? ", watched" : ""));
        Restart();
        WriteSandbox(std::string(R"({"vexa": {")") + (k.rewarded ? "rewarded" : "interstitial") + R"(": [")" +
                     k.outcome + R"("]}})");
        VexaAdvertisement* client = Start();
        bool& ready = k.rewarded ? client->isVideoRewardedReady : client->isInterstitialReady;
        ASSERT_TRUE(AdvanceUntil([&ready] { return ready; }));
        std::vector<VideoResult> results;
        int completions = 0;
        if (k.rewarded) {
            client->ShowVideoRewarded([&results](VideoResult r) { results.push_back(r); });
        } else {
            client->ShowInterstitial([&completions] { ++completions; });
        }
        backend->AdvanceFrame(0.1f);
        if (Overlay() != nullptr) {
            if (k.watched) backend->AdvanceSeconds(5.1f, 0.1f);
            TapClose();
        }
        ASSERT_TRUE(AdvanceUntil([&] { return completions + int(results.size()) > 0; }, 0.3f));
        EXPECT_EQ(completions, k.rewarded ? 0 : 1);
        if (k.rewarded) {
            EXPECT_EQ(results, std::vector<VideoResult>{*k.result});
        }
        EXPECT_FALSE(ready);  // the ad has been used, by this show or by its failure
        // Not loaded again, the placement stays unready: a second load would have come within 1.5 s.
        EXPECT_EQ(AdvanceUntil([&ready] { return ready; }, 1.5f), k.loadsAgain);
    }
}

// An interstitial that ends without being loaded again leaves nothing to show: the ad policy, asked
// later (with the first network out of ads), must not take a request it can only answer with nothing.
TEST_F(VexaAdvertisementTest, AnInterstitialNotLoadedAgainAfterItsShowNoLongerOpensTheGate) {
    for (const char* outcome : {"skip", "indeterminate", "fail-show"}) {
        SCOPED_TRACE(outcome);
        Restart();
        WriteSandbox(std::string(R"({"vexa": {"interstitial": [")") + outcome + R"("]}})");
        DataManager::SetShowAd(1);
        DataManager::SetDelayFullBanner(1.0f);
        Start();
        AdsManager* ads = AdsManager::Instance();
        ads->AddNetwork(std::make_unique<VexaNetwork>());
        ASSERT_TRUE(AdvanceUntil([ads] { return ads->CheckInterstitial(); }));
        int completions = 0;
        ads->ShowInterstitial([&completions] { ++completions; });
        backend->AdvanceFrame(0.1f);
        if (Overlay() != nullptr) TapClose();
        ASSERT_TRUE(AdvanceUntil([&completions] { return completions > 0; }, 0.3f));
        const float shownAt = ads->lastTimeAds;

        backend->AdvanceSeconds(3.0f, 0.1f);  // past the delay, and past any load that could have come
        EXPECT_FALSE(ads->CheckInterstitial());
        ads->ShowInterstitial([&completions] { ++completions; });
        backend->AdvanceSeconds(0.3f, 0.1f);
        EXPECT_EQ(ads->lastTimeAds, shownAt);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Overlay(), nullptr);
    }
}

TEST_F(VexaAdvertisementTest, AnInterstitialShownBeforeAnyLoadFailsAndStillCompletes) {
    VexaAdvertisement* client = Start();
    int completions = 0;
    // Start has only asked for the loads; no frame has run, so no ad can have arrived.
    client->ShowInterstitial([&completions] { ++completions; });
    EXPECT_EQ(completions, 0);  // the SDK answers in a later frame
    backend->AdvanceFrame(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(VexaAdvertisementTest, AFailedLoadIsTriedAgainAtOnce) {
    // Each load takes the next entry of the list: the first finds no ad, the second, with no
    // outcome named, succeeds. With both delays at 0, the half-second limit below leaves no room
    // for a long pause before the retry.
    WriteSandbox(R"({"vexa": {"interstitial": [{"outcome": "fail-load", "loadDelay": 0}, {"loadDelay": 0}]}})");
    LogCapture log;
    VexaAdvertisement* client = Start();
    EXPECT_TRUE(AdvanceUntil([client] { return client->isInterstitialReady; }, 0.5f));
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "id: Interstitial_Android - no fill"), 1);
}

TEST_F(VexaAdvertisementTest, EventsOfAnotherPlacementChangeNothing) {
    VexaAdvertisement* client = Start();
    // Both flags have to be set first: a failure or completion wrongly taken as the client's own
    // would start a load and clear one of them.
    ASSERT_TRUE(AdvanceUntil([client] { return client->isInterstitialReady && client->isVideoRewardedReady; }));
    int calls = 0;
    // Set directly instead of through a show, so no running ad can call them and any count comes
    // from the foreign events.
    client->callbackInterstitial = [&calls] { ++calls; };
    client->callbackVideoRewarded = [&calls](VideoResult) { ++calls; };
    const std::string other = "Banner_Android";
    client->OnAdFailedToLoad(other, VexaLoadError::NoFill, "no fill");
    client->OnShowFailure(other, VexaShowError::NotReady, "not ready");
    for (VexaShowCompletionState state :
         {VexaShowCompletionState::Skipped, VexaShowCompletionState::Completed, VexaShowCompletionState::Indeterminate})
        client->OnShowComplete(other, state);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(client->isInterstitialReady);  // no load was asked for
    EXPECT_TRUE(client->isVideoRewardedReady);
    // The opposite check: with the flags down, a load event wrongly accepted would raise one.
    client->isInterstitialReady = client->isVideoRewardedReady = false;
    client->OnAdLoaded(other);
    EXPECT_FALSE(client->isInterstitialReady);
    EXPECT_FALSE(client->isVideoRewardedReady);
}

}  // namespace

}  // namespace game
