#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/ads/IAdNetwork.h"
#include "game/common/PersistentSingleton.h"
#include "game/common/VideoResult.h"

namespace game {

// The one entry point through which the game asks for ads: it starts the networks, shows and hides
// the banner, decides whether an interstitial may be shown now and picks the network that serves an
// interstitial or a rewarded video. Networks are asked in the order they were added (the preferred one
// first); when none has an ad ready, the last one is asked anyway and reports the failure itself.
// With no network at all nothing is ever ready: an interstitial's completion runs at once and a
// rewarded video reports Failed at once, as a fallback network whose show fails would.
//
// The interstitial gate (CheckInterstitial): refused while the setting ShowAd is 0; refused, with the
// error line "Not enough time", until more than DelayFullBanner seconds of game time have passed since
// lastTimeAds (at exactly DelayFullBanner it still refuses); then accepted only when a network has an
// interstitial ready. lastTimeAds is set by LoadAd and by every interstitial handed to a network, at
// the request, forced or not. Rewarded videos leave it alone. Main thread only.
class AdsManager : public PersistentSingleton<AdsManager> {
public:
    // Game time (Time::time) when ads started or the last interstitial was requested; 0 until then.
    float lastTimeAds = 0.0f;
    // What the current interstitial runs when it has finished; replaced by every accepted request.
    std::function<void()> callbackShowInterstitial;

    // Real seconds since Context::timeStartAds (start-up or the last item video) that must have passed
    // before leaving and coming back to the game may bring an interstitial.
    static constexpr float kResumeGapSeconds = 60.0f;

    AdsManager() = default;
    // One per app, owning its network clients: never cloned.
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Networks in order of preference; the last one added is the fallback.
    void AddNetwork(std::unique_ptr<IAdNetwork> network);

    void LoadAd();
    void ShowBanner();
    void HideBanner();

    bool CheckInterstitial();
    void ShowInterstitial(std::function<void()> callback = {});
    void ForceShowInterstitial(std::function<void()> callback = {});
    void OnInterstitialCompleted();
    // The resume rule's clock: when more than kResumeGapSeconds of real time have passed since
    // Context::timeStartAds, a gated ShowInterstitial. The game driver checks the panels and the
    // item flag before calling it.
    void ShowInterstitialOnResume();

    bool CheckVideoRewardReady() const;
    void ShowRewardGoogleAdFirst(std::function<void(VideoResult)> callback);

private:
    IAdNetwork* ReadyInterstitial() const;
    IAdNetwork* ReadyRewarded() const;
    IAdNetwork* Fallback() const { return networks_.empty() ? nullptr : networks_.back().get(); }
    void ShowAdmobInterstitialBefore();

    std::vector<std::unique_ptr<IAdNetwork>> networks_;
};

}  // namespace game
