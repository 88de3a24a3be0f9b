/*
 * Loads and shows the banner, interstitial and rewarded video through the mobile ads SDK. Setup
 * starts the SDK, and its completion starts the first load of all three formats. From then on SDK
 * events drive the work: a failed load schedules a delayed reload up to a limit, and a closed
 * interstitial or video is followed by a request for the next one. The show methods store the
 * caller's callback, which a later close or show failure runs.
 */
#include "game/ads/Admobs.h"

#include "game/ads/GameAdConfig.h"
#include "game/ads/sdk/AdSdks.h"
#include "game/ads/sdk/AdSize.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace game {

// Wraps a method as an SDK listener. The SDK can hold the listener longer than this component
// lives, so it captures a weak reference and an event that arrives afterwards does nothing.
template <class... Args>
std::function<void(Args...)> Admobs::Handler(void (Admobs::*method)(Args...)) {
    return [self = WeakRef<Admobs>(this), method](Args... args) {
        if (Admobs* client = self.get()) (client->*method)(args...);
    };
}

void Admobs::Setup() {
    MobileAds& sdk = AdSdks::Mobile();
    sdk.SetAppPauseOnBackground(true);
    RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds = {"SIMULATOR", ""};
    // The configuration is set before Initialize, so it is already in force for the first ad
    // requests, which are made only after initialization completes.
    sdk.SetRequestConfiguration(configuration);
    sdk.Initialize(Handler(&Admobs::HandleInitCompleteAction));
}

// The SDK may report from another thread: the first loads wait for the next frame on the main thread.
void Admobs::HandleInitCompleteAction(const InitializationStatus&) {
    AdSdks::Mobile().ExecuteInUpdate([self = WeakRef<Admobs>(this)] {
        Admobs* client = self.get();
        // The component may have been destroyed between the SDK's report and the frame that runs
        // this.
        if (client == nullptr) return;
        client->RequestBannerAd();
        client->RequestAndLoadInterstitialAd();
        client->RequestAndLoadRewardedAd();
    });
}

AdRequest Admobs::CreateAdRequest() { return AdRequest().AddKeyword(Application::identifier); }

// ---- reloads after failed loads, the same for every format ----

void Admobs::ScheduleReload(int& reloads, int maxReloads, Routine (Admobs::*reload)()) {
    // `reloads` is the format's own counter, passed by reference. With a limit of 3, the first
    // three failures in a row each start a wait and a new load, and the fourth starts nothing. A
    // successful load sets the counter back to 0.
    if (reloads >= maxReloads) return;
    ++reloads;
    StartRoutine((this->*reload)());
}

// `line` is a literal: the routine keeps the pointer until it writes the line.
Routine Admobs::IEReload(float seconds, const char* line, void (Admobs::*request)()) {
    // Real time, so a changed or stopped game clock does not hold the reload back. If the new
    // request fails too, its failure event comes back to ScheduleReload.
    co_await WaitForSecondsRealtime{seconds};
    Log::Error(line, Log::Channel::Diagnostic);
    (this->*request)();
}

// ---- banner ----

void Admobs::RequestBannerAd() {
    // Reloads come through here as well, so the view of the failed attempt is destroyed before its
    // replacement is made.
    if (bannerView) bannerView->Destroy();
    const AdSize size = AdSize::AnchoredAdaptiveFullWidth(Canvas::width());
    bannerView = AdSdks::Mobile().CreateBannerView(GameAdConfig::BANNER_ADMOB, size, AdPosition::Bottom);
    // Listeners are added before LoadAd, so a result delivered during that call is not missed. The
    // other formats keep the same order.
    bannerView->OnBannerAdLoaded.AddListener(Handler(&Admobs::OnBannerLoaded));
    bannerView->OnBannerAdLoadFailed.AddListener(Handler(&Admobs::OnBannerFailedToLoad));
    bannerView->LoadAd(CreateAdRequest());
}

// Without a view, because nothing has been requested yet, this starts a load instead of showing.
void Admobs::ShowBannerAd() {
    if (bannerView) {
        bannerView->Show();
    } else {
        RequestBannerAd();
    }
}

void Admobs::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}

void Admobs::OnBannerLoaded() { numReqBanner = 0; }

void Admobs::OnBannerFailedToLoad(const AdError&) {
    ScheduleReload(numReqBanner, GameAdConfig::MAX_REQUEST_BANNER, &Admobs::IEReloadBannerAd);
}

// Not a coroutine itself: it hands back the IEReload routine with the banner's delay, log line and
// request, and ScheduleReload starts it. The other two formats do the same.
Routine Admobs::IEReloadBannerAd() {
    return IEReload(GameAdConfig::TIME_RELOAD_BANNER, "Reload Banner", &Admobs::RequestBannerAd);
}

// ---- interstitial ----

void Admobs::RequestAndLoadInterstitialAd() {
    // This runs after a failed load or at the end of the frame of a close, when the old ad has no
    // show left to report.
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = AdSdks::Mobile().CreateInterstitialAd(GameAdConfig::INTER_ADMOB);
    interstitialAd->OnAdLoaded.AddListener(Handler(&Admobs::OnInterAdLoaded));
    interstitialAd->OnAdFailedToLoad.AddListener(Handler(&Admobs::OnInterAdFailedToLoad));
    interstitialAd->OnAdClosed.AddListener(Handler(&Admobs::OnInterAdClosed));
    interstitialAd->LoadAd(CreateAdRequest());
}

void Admobs::ShowInterstitialAd(std::function<void()> callback) {
    // Stored before Show, so that a close reported during the call already finds it.
    callbackInterAdClosed = std::move(callback);
    if (IsInterstitialReady()) interstitialAd->Show();
}

void Admobs::OnInterAdLoaded() { numReqInter = 0; }

void Admobs::OnInterAdFailedToLoad(const AdError&) {
    ScheduleReload(numReqInter, GameAdConfig::MAX_REQUEST_INTER, &Admobs::IEReloadInterAd);
}

Routine Admobs::IEReloadInterAd() {
    return IEReload(GameAdConfig::TIME_RELOAD_INTER, "Reload Inter", &Admobs::RequestAndLoadInterstitialAd);
}

void Admobs::OnInterAdClosed() {
    // The caller continues first; the reload waits for the end of the frame, so the closing ad is
    // not destroyed inside its own event.
    if (callbackInterAdClosed) callbackInterAdClosed();
    StartRoutine(IECloseInter());
}

// The next interstitial loads once everything of the frame of the close is done.
Routine Admobs::IECloseInter() {
    co_await EndOfFrame{};
    RequestAndLoadInterstitialAd();
}

// ---- rewarded video ----

// The previous video is replaced, not destroyed: the SDK still reports how its show ended.
void Admobs::RequestAndLoadRewardedAd() {
    rewardedAd = AdSdks::Mobile().CreateRewardedAd(GameAdConfig::VIDEO_ADMOB);
    // The listeners belong to one ad object, so each new video needs the full set again.
    rewardedAd->OnAdLoaded.AddListener(Handler(&Admobs::OnRewardedAdLoaded));
    rewardedAd->OnAdFailedToLoad.AddListener(Handler(&Admobs::OnRewardedAdFailedToLoad));
    rewardedAd->OnAdFailedToShow.AddListener(Handler(&Admobs::OnRewardedAdFailedToShow));
    rewardedAd->OnAdClosed.AddListener(Handler(&Admobs::OnRewardedAdClosed));
    rewardedAd->OnUserEarnedReward.AddListener(Handler(&Admobs::OnUserEarnedReward));
    rewardedAd->LoadAd(CreateAdRequest());
}

void Admobs::ShowRewardedAd(std::function<void(VideoResult)> callback) {
    if (!rewardedAd) return;
    callbackRewardedAdClosed = std::move(callback);
    // Cleared before the show, so a reward earned in an earlier video cannot count for this one.
    hasReceivedRewardedAd = false;
    rewardedAd->Show();
}

void Admobs::OnRewardedAdLoaded() { numReqVideo = 0; }

void Admobs::OnRewardedAdFailedToLoad(const AdError&) {
    ScheduleReload(numReqVideo, GameAdConfig::MAX_REQUEST_VIDEO, &Admobs::IERequestRewardedAd);
}

Routine Admobs::IERequestRewardedAd() {
    return IEReload(GameAdConfig::TIME_RELOAD_VIDEO, "Reload Video", &Admobs::RequestAndLoadRewardedAd);
}

// The amount and kind of the reward are ignored. Only the fact is kept, until the close routine
// reads it.
void Admobs::OnUserEarnedReward(const Reward&) { hasReceivedRewardedAd = true; }

// The outcome is reported at once, without the end-of-frame wait used for a close.
void Admobs::OnRewardedAdFailedToShow(const AdError&) {
    RequestAndLoadRewardedAd();
    hasReceivedRewardedAd = false;
    if (callbackRewardedAdClosed) callbackRewardedAdClosed(VideoResult::Failed);
}

void Admobs::OnRewardedAdClosed() {
    // Loading the next video leaves hasReceivedRewardedAd alone, so the routine below can still
    // read the result of the one just closed.
    RequestAndLoadRewardedAd();
    StartRoutine(IEWaitRewardedAdClosed());
}

// A reward granted after the close but within its frame still counts.
Routine Admobs::IEWaitRewardedAdClosed() {
    co_await EndOfFrame{};
    // A reward followed by a close gives Finished; a close with no reward by the end of the frame
    // gives Skipped.
    if (callbackRewardedAdClosed)
        callbackRewardedAdClosed(hasReceivedRewardedAd ? VideoResult::Finished : VideoResult::Skipped);
}

}  // namespace game
