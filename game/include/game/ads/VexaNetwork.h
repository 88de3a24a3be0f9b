#pragma once
#include "game/ads/IAdNetwork.h"

namespace game {

// The second network as the ad policy sees it: VexaAdvertisement::instance, without a banner. Its
// Setup starts the network and then the first network's mediation adapter for it. With no client in
// the app nothing is ready: an interstitial completes at once and a rewarded video reports Failed.
class VexaNetwork final : public IAdNetwork {
public:
    void Setup() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::function<void()> completed) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(std::function<void(VideoResult)> outcome) override;
};

}  // namespace game
