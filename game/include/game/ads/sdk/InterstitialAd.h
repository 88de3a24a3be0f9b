#pragma once
#include "game/ads/sdk/MobileAdsTypes.h"
#include "platform/ui/ActionList.h"

namespace game {

// A full-screen interstitial of the first ad network, made by MobileAds::CreateInterstitialAd for one
// ad unit. It is loaded once and shown once: CanShowAd is true from a successful load until Show. Show
// without a loaded ad does nothing. After Destroy it raises no event.
// Events reach their listeners on the main thread, never inside the call that caused them.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    platform::ActionList<> OnAdLoaded;
    platform::ActionList<const AdError&> OnAdFailedToLoad;
    platform::ActionList<> OnAdClosed;  // the player has closed the shown ad
};

}  // namespace game
