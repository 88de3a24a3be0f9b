// The game's two ad networks as AdsSetup gives them to the ad policy, on the desktop stand-ins: what
// starting ads does, which network serves, what becomes of the banner, and the pause a full-screen ad
// brings. And that the loading screen is what gives the running game its ads.
#include <optional>
#include <string>
#include <vector>

#include "app/scene/AdsSetup.h"
#include "app/scene/LoadingSceneBuilder.h"
#include "app/scene/SceneList.h"
#include "desktop/ads/AdBannerStrip.h"
#include "game/ads/Admobs.h"
#include "game/ads/AdsManager.h"
#include "game/ads/VexaAdvertisement.h"
#include "game/ads/sdk/AdSdks.h"
#include "game/config/DataManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "tests/game/ads/AdSandboxFixture.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// The kept banner strip, when one has been made.
SceneObject* BannerStrip() { return SceneManager::DontDestroyOnLoadScene().Find(desktop::AdBannerStrip::kObjectName); }
// False both before a strip has been made and while one exists but is hidden, so callers can ask
// at any moment without a null check.
bool BannerShows() { return BannerStrip() != nullptr && BannerStrip()->activeInHierarchy(); }

// The SDKs as the clients call them, written down; nothing ever loads.
struct Journal {
    // One list shared by the three recorders below, so it holds the order of calls across the SDKs
    // and not just within each one.
    std::vector<std::string> calls;
};
// Stands in for the first network's SDK. Callbacks handed to it are dropped and each request for
// an ad gets null, so whatever the journal shows next happened without an answer from this
// network.
class RecordingMobileAds : public MobileAds {
public:
    explicit RecordingMobileAds(Journal& journal) : journal_(journal) {}
    void SetAppPauseOnBackground(bool pause) override {
        Write(std::string("pause on background ") + (pause ? "on" : "off"));
    }
    void SetRequestConfiguration(const RequestConfiguration& c) override {
        std::string devices;
        // The brackets keep the ids apart: two ids "A" and "B" are written as "[A][B]", which
        // could not be mistaken for a single id "AB".
        for (const std::string& id : c.testDeviceIds) devices += "[" + id + "]";
        Write(std::string("request configuration: child-directed ") +
              (c.tagForChildDirectedTreatment == TagForChildDirectedTreatment::Unspecified ? "unspecified" : "set") +
              ", test devices " + devices);
    }
    void Initialize(std::function<void(const InitializationStatus&)>) override { Write("first network initialised"); }
    // The action is noted but never run. The expected journal has no "next frame" entry, so a call
    // to this would fail the test.
    void ExecuteInUpdate(std::function<void()>) override { Write("next frame"); }
    std::shared_ptr<BannerView> CreateBannerView(const std::string&, AdSize, AdPosition) override {
        return Made("banner");
    }
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string&) override { return Made("interstitial"); }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&) override { return Made("rewarded"); }

private:
    void Write(std::string call) { journal_.calls.push_back(std::move(call)); }
    // Returning nullptr_t lets one helper serve all three Create methods, since it converts to a
    // shared_ptr of any ad type.
    std::nullptr_t Made(const char* format) {
        Write(std::string("made ") + format);
        return nullptr;
    }
    Journal& journal_;
};
class RecordingMediation : public MediationAdapter {
public:
    explicit RecordingMediation(Journal& journal) : journal_(journal) {}
    void Initialize() override { journal_.calls.push_back("mediation adapter initialised"); }

private:
    Journal& journal_;
};
class RecordingVexa : public VexaSdk {
public:
    explicit RecordingVexa(Journal& journal) : journal_(journal) {}
    // The listener is compared by address with the client's current instance, so the journal text
    // shows that the client itself, and not some other object, would hear the result. It is never
    // called back.
    void Initialize(const std::string& gameId, bool testMode, VexaInitializationListener* listener) override {
        journal_.calls.push_back("second network initialised: game " + gameId + ", test mode " +
                                 (testMode ? "on" : "off") +
                                 (listener == VexaAdvertisement::instance.get() ? ", heard by its client" : ""));
    }
    void Load(const std::string& placement, VexaLoadListener*) override {
        journal_.calls.push_back("load " + placement);
    }
    void Show(const std::string& placement, VexaShowListener*) override {
        journal_.calls.push_back("show " + placement);
    }

private:
    Journal& journal_;
};

// Records every pause and resume the app hears.
class PauseProbe : public Component {
public:
    // True for a pause and false for a resume, in the order heard; one full-screen ad from start
    // to end gives {true, false}.
    std::vector<bool> calls;

protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class AdsSetupTest : public AdSandboxFixture {
protected:
    void SetUp() override {
        AdSandboxFixture::SetUp();
        DataManager::SetShowAd(1);
    }
    // Ads started as the game starts them, and every load through.
    void StartAds() {
        // Install comes before LoadAd, as in the journal test. A failed ASSERT in here returns
        // only from this helper; the calling test goes on.
        AdsSetup::Install();
        AdsManager::Instance()->LoadAd();
        // Waits on the banner and the second network only: some cases make the first network's
        // loads fail, so waiting for those would never end. BannerShows is tested first, so the
        // client is not dereferenced until the banner is up.
        ASSERT_TRUE(AdvanceUntil([] {
            const VexaAdvertisement* vexa = VexaAdvertisement::instance.get();
            return BannerShows() && vexa->isInterstitialReady && vexa->isVideoRewardedReady;
        }));
        backend->AdvanceSeconds(0.5f, 0.1f);  // the first network's failed loads have failed too
    }
};

TEST_F(AdsSetupTest, StartingAdsStartsTheFirstNetworkThenTheSecondThenTheMediationAdapter) {
    Journal journal;
    RecordingMobileAds mobile(journal);
    RecordingMediation mediation(journal);
    RecordingVexa vexa(journal);
    AdSdks::Install({&mobile, &mediation, &vexa});
    AdsSetup::Install();
    backend->AdvanceSeconds(3.0f, 0.5f);
    AdsManager::Instance()->LoadAd();
    // The whole list is compared, so order counts and an extra entry fails too. With no "made" or
    // "load" entry in it, this also shows that LoadAd requests nothing while neither network has
    // reported back.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{
                                 "pause on background on",
                                 "request configuration: child-directed unspecified, test devices [SIMULATOR][]",
                                 "first network initialised",
                                 "second network initialised: game 5730281, test mode off, heard by its client",
                                 "mediation adapter initialised",
                             }));
    // The clock stood at 3 seconds when LoadAd was called. Six steps of 0.5 add up to exactly 3.0
    // in a float, so plain equality holds.
    EXPECT_EQ(AdsManager::Instance()->lastTimeAds, 3.0f);
}

// Before, during and after each kind of full-screen ad: who shows it, the banner, the pause, the end.
TEST_F(AdsSetupTest, TheFirstNetworkServesTheSecondStandsInAndTheBannerAndPauseFollowTheAd) {
    struct Case {
        const char* name;
        const char* sandbox;
        bool rewarded;
        bool bySecondNetwork;
        bool bannerAfter;  // a rewarded video leaves the banner to the prompt that asked for it
    };
    // Four scripted failures for the interstitial alone, the first with no delay. The rewarded
    // format is left out, so its script is unchanged in this case.
    const char* noFirstInterstitial =
        R"({"admob": {"interstitial": [{"outcome": "fail-load", "loadDelay": 0}, "fail-load",
                                          "fail-load", "fail-load"]}})";
    const char* noFirstVideo =
        R"({"admob": {"rewarded": [{"outcome": "fail-load", "loadDelay": 0}, "fail-load", "fail-load",
                                   "fail-load"]}})";
    const Case cases[] = {
        {"interstitial", "{}", false, false, true},
        {"interstitial without the first network's", noFirstInterstitial, false, true, true},
        {"rewarded video", "{}", true, false, false},
        {"rewarded video without the first network's", noFirstVideo, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a new app, so no ad, callback or banner carries over. The ad setting and
        // the sandbox script are then written before StartAds, because the loads it begins depend
        // on them.
        Restart();
        DataManager::SetShowAd(1);
        WriteSandbox(k.sandbox);
        StartAds();
        // Added only once the ads are loaded, so its list starts empty and holds just what showing
        // and closing this ad causes.
        PauseProbe* probe = SceneObject::Create("Probe")->AddComponent<PauseProbe>();
        AdsManager* ads = AdsManager::Instance();
        int completions = 0;
        std::vector<VideoResult> outcomes;
        if (k.rewarded) {
            ASSERT_TRUE(ads->CheckVideoRewardReady());
            ads->ShowRewardGoogleAdFirst([&outcomes](VideoResult r) { outcomes.push_back(r); });
        } else {
            ads->ForceShowInterstitial([&completions] { ++completions; });
        }
        // Checked before any frame runs: the show call itself must hide the banner. The overlay
        // and the pause are looked at one frame later.
        EXPECT_FALSE(BannerShows());
        backend->AdvanceFrame(0.1f);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_EQ(probe->calls, std::vector<bool>{true});
        const Vector2 half = Canvas::size() * 0.5f;
        // The centre, then the top right, bottom left and bottom right corners. The factor 0.98
        // keeps the points just inside the canvas: a half size of 500 by 800 gives 490 by 784.
        for (const Vector2 at : {Vector2(), half * 0.98f, half * -0.98f, Vector2(half.x, -half.y) * 0.98f}) {
            const Graphic* hit = EventSystem::Raycast(at);  // every press lands on the ad
            EXPECT_TRUE(hit != nullptr && hit->gameObject()->IsChildOf(Overlay()->gameObject()))
                << at.x << ", " << at.y;
        }
        // Whichever client holds the pending callback for this format is the one showing the ad.
        // Both are read before the ad is closed, while the callback is still waiting.
        const bool heldBySecond = k.rewarded ? bool(VexaAdvertisement::instance->callbackVideoRewarded)
                                             : bool(VexaAdvertisement::instance->callbackInterstitial);
        const bool heldByFirst = k.rewarded ? bool(Admobs::Instance()->callbackRewardedAdClosed)
                                            : bool(Admobs::Instance()->callbackInterAdClosed);
        EXPECT_EQ(heldBySecond, k.bySecondNetwork);
        EXPECT_EQ(heldByFirst, !k.bySecondNetwork);
        TapClose();
        backend->AdvanceSeconds(0.3f, 0.1f);
        EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
        // Only one of the two is used per case, so a sum of 1 means the caller heard the end
        // exactly once. Which VideoResult came is not checked.
        EXPECT_EQ(completions + int(outcomes.size()), 1);
        EXPECT_EQ(BannerShows(), k.bannerAfter);
    }
}

TEST_F(AdsSetupTest, TheBannerIsTheStripOfItsSizeAlongTheBottomEdge) {
    StartAds();
    const Image* strip = BannerStrip()->GetComponent<Image>();
    ASSERT_NE(strip, nullptr);
    const AdSize size = AdSize::AnchoredAdaptiveFullWidth(Canvas::width());
    EXPECT_EQ(strip->size, Vector2(size.width, size.height));
    // The position is the strip's centre, so half its height is taken off to reach its lower edge.
    // On a canvas 1280 high, a strip of 100 centred at -590 ends at -640, the bottom.
    EXPECT_FLOAT_EQ(BannerStrip()->position().y - size.height * 0.5f, -Canvas::height() * 0.5f);
    AdsManager::Instance()->HideBanner();
    EXPECT_FALSE(BannerShows());
    AdsManager::Instance()->ShowBanner();
    EXPECT_TRUE(BannerShows());
}

// The game scene opened by the loading screen has ads: the networks start with it and the banner comes;
// one opened on its own has none.
class AdsInTheGameTest : public GameSceneFixture {};

TEST_F(AdsInTheGameTest, TheLoadingScreenGivesTheGameItsAds) {
    for (const bool throughTheLoadingScreen : {true, false}) {
        SCOPED_TRACE(throughTheLoadingScreen ? "through the loading screen" : "the game scene alone");
        // The banner lives in the scene that outlasts scene loads, so without a new app the strip
        // from the first round could still be showing in the second, which expects none.
        EndApp();
        StartApp();
        if (throughTheLoadingScreen) {
            SceneList::RegisterScenes(10);
            // Only the loading screen is opened here; the test then waits for it to bring up the
            // game scene by itself.
            SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
            ASSERT_TRUE(AdvanceUntil(
                [] { return SceneManager::GetActiveScene().buildIndex() == GameSceneBuilder::kBuildIndex; }));
        } else {
            Open();
        }
        // Both rounds get the same five seconds, so the missing banner in the second is not just a
        // check made too early.
        backend->AdvanceSeconds(5.0f);
        EXPECT_EQ(BannerShows(), throughTheLoadingScreen);
        EXPECT_EQ(AdsManager::Instance()->CheckVideoRewardReady(), throughTheLoadingScreen);
    }
}

}  // namespace

}  // namespace app
