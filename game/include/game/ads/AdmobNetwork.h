#pragma once
#include "game/ads/IAdNetwork.h"

namespace game {

// The first network as the ad policy sees it: Admobs::Instance(), with the bottom banner. Its
// interstitial is shown only when ready, as the policy asks it only then.
class AdmobNetwork final : public IAdNetwork {
public:
    void Setup() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::function<void()> completed) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(std::function<void(VideoResult)> outcome) override;
};

}  // namespace game
