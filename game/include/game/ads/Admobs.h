#pragma once
#include <functional>
#include <memory>

#include "game/ads/sdk/BannerView.h"
#include "game/ads/sdk/InterstitialAd.h"
#include "game/ads/sdk/MobileAdsTypes.h"
#include "game/ads/sdk/RewardedAd.h"
#include "game/common/PersistentSingleton.h"
#include "game/common/VideoResult.h"
#include "platform/routine/Routine.h"

namespace game {

// The client of the first ad network (reached through AdSdks::Mobile()): one ad object per format —
// the bottom banner, the interstitial and the rewarded video —, each reloaded after it has been shown.
// A failed load is retried GameAdConfig::MAX_REQUEST_* times in a row, each after TIME_RELOAD_* seconds
// of real time and the error line "Reload Banner", "Reload Inter" or "Reload Video"; a successful load
// resets the count. Once a format has used its retries and failed again, it loads nothing more in this
// run (the loads after a show need an ad that was shown).
//
// How shows end: an interstitial's close runs callbackInterAdClosed, and at the end of that frame the
// next interstitial is requested. A rewarded video's close requests the next one at once and reports, at
// the end of that frame, Finished when the reward was granted during the show (also after the close,
// within that frame) and Skipped otherwise; a show that fails reports Failed.
//
// Every SDK event arrives on the main thread; the ad objects' events are heard only while this client
// exists. Main thread only.
class Admobs : public PersistentSingleton<Admobs> {
public:
    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<InterstitialAd> interstitialAd;
    std::shared_ptr<RewardedAd> rewardedAd;
    // Reloads scheduled since the last successful load of each format.
    int numReqBanner = 0;
    int numReqInter = 0;
    int numReqVideo = 0;
    std::function<void()> callbackInterAdClosed;
    std::function<void(VideoResult)> callbackRewardedAdClosed;
    // The reward was granted during the current rewarded show.
    bool hasReceivedRewardedAd = false;

    Admobs() = default;
    Admobs(const Admobs&) = delete;  // one per app, owning its ad objects
    Admobs& operator=(const Admobs&) = delete;

    // Starts the SDK; the three first loads follow its initialisation, in the next frame.
    void Setup();
    void HandleInitCompleteAction(const InitializationStatus& status);
    // A fresh request for every load, with the app's package identifier as its keyword.
    static AdRequest CreateAdRequest();

    void RequestBannerAd();
    // Shows the banner there is, or requests one when there is none.
    void ShowBannerAd();
    void HideBannerAd();

    void RequestAndLoadInterstitialAd();
    bool IsInterstitialReady() const { return interstitialAd && interstitialAd->CanShowAd(); }
    // Shows the interstitial if it can be shown; `callback` runs when it closes. Nothing else happens
    // when it cannot (the ad policy asks only once it is ready).
    void ShowInterstitialAd(std::function<void()> callback);

    void RequestAndLoadRewardedAd();
    bool IsRewardedReady() const { return rewardedAd && rewardedAd->IsLoaded(); }
    // Shows the rewarded video, whose outcome reaches `callback`.
    void ShowRewardedAd(std::function<void(VideoResult)> callback);

private:
    // The SDK's events reach this client only while it exists.
    template <class... Args>
    std::function<void(Args...)> Handler(void (Admobs::*method)(Args...));

    void OnBannerLoaded();
    void OnBannerFailedToLoad(const AdError& error);
    void OnInterAdLoaded();
    void OnInterAdFailedToLoad(const AdError& error);
    void OnInterAdClosed();
    void OnRewardedAdLoaded();
    void OnRewardedAdFailedToLoad(const AdError& error);
    void OnUserEarnedReward(const Reward& reward);
    void OnRewardedAdFailedToShow(const AdError& error);
    void OnRewardedAdClosed();

    // A failed load of one format: another reload while it has some left since its last success.
    void ScheduleReload(int& reloads, int maxReloads, platform::Routine (Admobs::*reload)());
    // The one shape of the three reloads: wait `seconds` of real time, write `line` at error level,
    // request the format again.
    platform::Routine IEReload(float seconds, const char* line, void (Admobs::*request)());
    platform::Routine IEReloadBannerAd();
    platform::Routine IEReloadInterAd();
    platform::Routine IERequestRewardedAd();
    platform::Routine IECloseInter();
    platform::Routine IEWaitRewardedAdClosed();
};

}  // namespace game
