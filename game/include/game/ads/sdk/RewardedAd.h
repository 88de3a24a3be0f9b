#pragma once
#include "game/ads/sdk/MobileAdsTypes.h"
#include "platform/ui/ActionList.h"

namespace game {

// A full-screen rewarded video of the first ad network, made by MobileAds::CreateRewardedAd for one ad
// unit. It is loaded once and shown once: IsLoaded is true from a successful load until Show. Show
// without a loaded ad raises OnAdFailedToShow. The reward may be reported before or after the close
// (even in the same frame), and only when the video was watched long enough.
// The SDK keeps a shown ad alive until its last event has been raised, so an ad the game has already
// replaced by a new one still reports how its show ended.
// Events reach their listeners on the main thread, never inside the call that caused them.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    platform::ActionList<> OnAdLoaded;
    platform::ActionList<const AdError&> OnAdFailedToLoad;
    platform::ActionList<const AdError&> OnAdFailedToShow;
    platform::ActionList<> OnAdClosed;
    platform::ActionList<const Reward&> OnUserEarnedReward;
};

}  // namespace game
