#pragma once
#include <memory>
#include <string>

#include "desktop/ads/AdSandbox.h"
#include "game/ads/sdk/MobileAds.h"

namespace desktop {

// The first ad network's SDK on the desktop: initialisation completes in the next frame, and its ad
// objects (DesktopBannerView, DesktopInterstitialAd, DesktopRewardedAd) load and show as the sandbox
// scripts them. An ad unit id that is not of the form "ca-app-pub-" + 16 digits + "/" + 10 digits
// fails every load, as the network refuses it.
class DesktopMobileAds final : public game::MobileAds {
public:
    explicit DesktopMobileAds(std::shared_ptr<AdSandbox> sandbox) : sandbox_(std::move(sandbox)) {}

    static bool IsWellFormedUnitId(const std::string& adUnitId);

    // The stand-in pauses the app for every full-screen ad it shows, on every system: nothing to turn on.
    void SetAppPauseOnBackground(bool) override {}
    // Every ad the stand-in serves is a test ad and none is targeted: the configuration changes nothing.
    void SetRequestConfiguration(const game::RequestConfiguration&) override {}
    void Initialize(std::function<void(const game::InitializationStatus&)> completed) override;
    void ExecuteInUpdate(std::function<void()> action) override;

    std::shared_ptr<game::BannerView> CreateBannerView(const std::string& adUnitId, game::AdSize size,
                                                       game::AdPosition position) override;
    std::shared_ptr<game::InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<game::RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    std::shared_ptr<AdSandbox> sandbox_;
};

}  // namespace desktop
