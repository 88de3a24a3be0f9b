// The first network's client on its desktop stand-in: reloads after failed loads, how rewarded videos
// end, and what follows an interstitial's close.
#include <optional>
#include <string>
#include <vector>

#include "game/ads/Admobs.h"
#include "platform/runtime/FrameService.h"
#include "platform/scene/Time.h"
#include "platform/services/LogCapture.h"
#include "tests/game/ads/AdSandboxFixture.h"

using namespace platform;

namespace game {

namespace {

class AdmobsTest : public AdSandboxFixture {
protected:
    // The client started, as the ad policy starts it.
    Admobs* Start() {
        Admobs* client = Admobs::Instance();
        client->Setup();
        return client;
    }
    // Until the rewarded video has loaded, then shown: the overlay is up.
    void ShowRewarded(Admobs* client, std::function<void(VideoResult)> outcome) {
        ASSERT_TRUE(AdvanceUntil([client] { return client->IsRewardedReady(); }));
        client->ShowRewardedAd(std::move(outcome));
        backend->AdvanceFrame(0.1f);
    }
    void ShowAndClose(Admobs* client, bool rewarded) {
        if (rewarded) {
            ShowRewarded(client, [](VideoResult) {});
        } else {
            client->ShowInterstitialAd({});
            backend->AdvanceFrame(0.1f);
        }
        TapClose();
    }
};

std::string Failures(const char* format, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"outcome": "fail-load", "loadDelay": 0})";
    return std::string(R"({"admob": {")") + format + R"(": [)" + list + "]}}";
}

struct Format {
    const char* name;
    const char* reloadLine;
    int Admobs::*count;
};
const Format kFormats[] = {
    {"banner", "Reload Banner", &Admobs::numReqBanner},
    {"interstitial", "Reload Inter", &Admobs::numReqInter},
    {"rewarded", "Reload Video", &Admobs::numReqVideo},
};

TEST_F(AdmobsTest, FourLoadFailuresInARowGiveThreeReloadsThirtySecondsOfRealTimeApart) {
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        Restart();
        WriteSandbox(Failures(format.name, 4));
        LogCapture log;
        Admobs* client = Start();
        std::vector<double> reloads;  // real time of each "Reload" line
        double firstFailure = -1.0;
        for (int frame = 0; frame < 1500; ++frame) {
            backend->AdvanceFrame(0.1f);
            if (firstFailure < 0 && client->*format.count == 1) firstFailure = Time::realtimeAsDouble;
            if (log.Count(LogCapture::Level::Error, format.reloadLine) > int(reloads.size()))
                reloads.push_back(Time::realtimeAsDouble);
        }
        ASSERT_EQ(reloads.size(), 3u);
        // Each reload 30 s after the failure before it; with no load delay that failure is a frame or
        // two after the reload that caused it.
        EXPECT_NEAR(reloads[0] - firstFailure, 30.0, 0.15);
        EXPECT_NEAR(reloads[1] - reloads[0], 30.0, 0.35);
        EXPECT_NEAR(reloads[2] - reloads[1], 30.0, 0.35);
        EXPECT_EQ(client->*format.count, 3);
    }
}

// After a failure, the reload succeeds; the ad is shown and the load that follows fails four times:
// the count started again, so three more reloads come.
TEST_F(AdmobsTest, ASuccessfulLoadStartsTheCountAgain) {
    struct Case {
        Format format;
        bool loadsAfterAShow;  // a banner loads nothing more once it has loaded
    };
    const Case cases[] = {{kFormats[0], false}, {kFormats[1], true}, {kFormats[2], true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.format.name);
        Restart();
        const std::string fail = R"({"outcome": "fail-load", "loadDelay": 0})";
        WriteSandbox(std::string(R"({"admob": {")") + k.format.name + R"(": [)" + fail + R"(, "succeed", )" + fail +
                     "," + fail + "," + fail + "," + fail + "]}}");
        LogCapture log;
        Admobs* client = Start();
        ASSERT_TRUE(AdvanceUntil([&] { return client->*k.format.count == 1; }));
        ASSERT_TRUE(AdvanceUntil([&] { return log.Count(LogCapture::Level::Error, k.format.reloadLine) == 1; }, 31.0f));
        ASSERT_TRUE(AdvanceUntil([&] { return client->*k.format.count == 0; }, 2.0f));
        if (!k.loadsAfterAShow) continue;
        ShowAndClose(client, k.format.count == &Admobs::numReqVideo);
        backend->AdvanceSeconds(200.0f, 0.1f);
        EXPECT_EQ(log.Count(LogCapture::Level::Error, k.format.reloadLine), 4);
        EXPECT_EQ(client->*k.format.count, 3);
    }
}

TEST_F(AdmobsTest, ARewardedVideoEndsAsItsShowWent) {
    struct Case {
        const char* outcome;  // the sandbox's word for the video
        bool watched;  // the player waits for the countdown before closing
        std::optional<VideoResult> result;
    };
    const Case cases[] = {
        {"succeed", true, VideoResult::Finished},
        {"succeed", false, VideoResult::Skipped},
        {"skip", true, VideoResult::Skipped},
        {"reward-before-close", false, VideoResult::Finished},
        {"reward-after-close", false, VideoResult::Finished},  // within the frame of the close
        {"fail-show", false, VideoResult::Failed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.outcome) + (k.watched ? ", watched" : ", closed at once"));
        Restart();
        WriteSandbox(std::string(R"({"admob": {"rewarded": [")") + k.outcome + R"("]}})");
        Admobs* client = Start();
        std::vector<VideoResult> outcomes;
        ASSERT_TRUE(AdvanceUntil([client] { return client->IsRewardedReady(); }));
        const RewardedAd* shown = client->rewardedAd.get();
        ShowRewarded(client, [&outcomes](VideoResult r) { outcomes.push_back(r); });
        if (Overlay() != nullptr) {
            if (k.watched) backend->AdvanceSeconds(5.1f, 0.1f);
            TapClose();
        }
        backend->AdvanceSeconds(0.3f, 0.1f);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0], k.result);
        EXPECT_EQ(client->hasReceivedRewardedAd, k.result == VideoResult::Finished);
        EXPECT_NE(client->rewardedAd.get(), shown);  // the next video is loading
        EXPECT_EQ(Overlay(), nullptr);
    }
}

// Looks at the client after the frame's routines, before its end-of-frame ones.
class DrawPhaseProbe : public FrameService {
public:
    explicit DrawPhaseProbe(std::function<void()> look) : look_(std::move(look)) { Runtime::AddService(this); }
    ~DrawPhaseProbe() override { Runtime::RemoveService(this); }
    void Draw() override { look_(); }

private:
    std::function<void()> look_;
};

TEST_F(AdmobsTest, AnInterstitialsCloseRunsItsCompletionThenTheNextOneLoadsAtTheEndOfThatFrame) {
    Admobs* client = Start();
    ASSERT_TRUE(AdvanceUntil([client] { return client->IsInterstitialReady(); }));
    const InterstitialAd* shown = client->interstitialAd.get();
    int completedInFrame = -1;
    const InterstitialAd* atCompletion = nullptr;
    client->ShowInterstitialAd([&] {
        completedInFrame = Time::frameCount;
        atCompletion = client->interstitialAd.get();
    });
    EXPECT_FALSE(client->IsInterstitialReady());  // shown once only
    backend->AdvanceFrame(0.1f);
    int drawnInFrame = -1;
    const InterstitialAd* whileDrawing = nullptr;
    DrawPhaseProbe probe([&] {
        if (completedInFrame != Time::frameCount) return;
        drawnInFrame = Time::frameCount;
        whileDrawing = client->interstitialAd.get();
    });
    TapClose();
    ASSERT_TRUE(AdvanceUntil([&] { return completedInFrame >= 0; }, 1.0f));
    EXPECT_EQ(atCompletion, shown);
    EXPECT_EQ(drawnInFrame, completedInFrame);
    EXPECT_EQ(whileDrawing, shown);
    EXPECT_NE(client->interstitialAd.get(), shown);
    EXPECT_TRUE(AdvanceUntil([client] { return client->IsInterstitialReady(); }, 1.5f));
}

}  // namespace

}  // namespace game
