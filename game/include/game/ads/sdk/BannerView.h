#pragma once
#include "game/ads/sdk/MobileAdsTypes.h"
#include "platform/ui/ActionList.h"

namespace game {

// A banner of the first ad network, made by MobileAds::CreateBannerView for one ad unit, size and
// position. It appears as soon as a load succeeds (no Show is needed for that); Hide takes it off the
// screen and Show brings it back. After Destroy it shows nothing and raises no event.
// Events reach their listeners on the main thread, never inside the call that caused them.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    platform::ActionList<> OnBannerAdLoaded;
    platform::ActionList<const AdError&> OnBannerAdLoadFailed;
};

}  // namespace game
