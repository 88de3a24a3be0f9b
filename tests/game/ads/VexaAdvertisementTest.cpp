// The second network's client on its desktop stand-in: how shows end, what is loaded again, and
// events of placements it does not have.
#include <optional>
#include <string>
#include <vector>

#include "game/ads/GameAdConfig.h"
#include "game/ads/VexaAdvertisement.h"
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
        EXPECT_EQ(ready, !k.loadsAgain);  // a new load clears the flag; after a show it stays set
        EXPECT_TRUE(AdvanceUntil([&ready] { return ready; }, 1.5f));
    }
}

TEST_F(VexaAdvertisementTest, AnInterstitialShownBeforeAnyLoadFailsAndStillCompletes) {
    VexaAdvertisement* client = Start();
    int completions = 0;
    client->ShowInterstitial([&completions] { ++completions; });
    EXPECT_EQ(completions, 0);  // the SDK answers in a later frame
    backend->AdvanceFrame(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(VexaAdvertisementTest, AFailedLoadIsTriedAgainAtOnce) {
    WriteSandbox(R"({"vexa": {"interstitial": [{"outcome": "fail-load", "loadDelay": 0}, {"loadDelay": 0}]}})");
    LogCapture log;
    VexaAdvertisement* client = Start();
    EXPECT_TRUE(AdvanceUntil([client] { return client->isInterstitialReady; }, 0.5f));
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "id: Interstitial_Android - no fill"), 1);
}

TEST_F(VexaAdvertisementTest, EventsOfAnotherPlacementChangeNothing) {
    VexaAdvertisement* client = Start();
    ASSERT_TRUE(AdvanceUntil([client] { return client->isInterstitialReady && client->isVideoRewardedReady; }));
    int calls = 0;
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
    client->isInterstitialReady = client->isVideoRewardedReady = false;
    client->OnAdLoaded(other);
    EXPECT_FALSE(client->isInterstitialReady);
    EXPECT_FALSE(client->isVideoRewardedReady);
}

}  // namespace

}  // namespace game
