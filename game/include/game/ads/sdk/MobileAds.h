#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/ads/sdk/AdSize.h"
#include "game/ads/sdk/BannerView.h"
#include "game/ads/sdk/InterstitialAd.h"
#include "game/ads/sdk/MobileAdsTypes.h"
#include "game/ads/sdk/RewardedAd.h"

namespace game {

// The first ad network's SDK as the game uses it: its start-up and the factory of its three ad
// formats. Reached through AdSdks. Main thread only.
class MobileAds {
public:
    virtual ~MobileAds() = default;

    // Whether the app is paused while an ad covers it on a system that does not pause it by itself.
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // Starts the SDK; `completed` may be called from any thread (see ExecuteInUpdate).
    virtual void Initialize(std::function<void(const InitializationStatus&)> completed) = 0;
    // Runs `action` on the main thread, in the next frame.
    virtual void ExecuteInUpdate(std::function<void()> action) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace game
