#pragma once
#include <memory>

#include "desktop/ads/AdSandbox.h"
#include "game/ads/sdk/InterstitialAd.h"

namespace desktop {

// An interstitial of the desktop stand-in: its load takes the sandbox's next interstitial entry and
// ends after its delay; its show opens an AdOverlay in the next frame, and the player's close is
// reported in the frame after the close. Made by DesktopMobileAds.
class DesktopInterstitialAd final : public game::InterstitialAd,
                                    public std::enable_shared_from_this<DesktopInterstitialAd> {
public:
    DesktopInterstitialAd(bool wellFormedUnitId, std::shared_ptr<AdSandbox> sandbox)
        : wellFormedUnitId_(wellFormedUnitId), sandbox_(std::move(sandbox)) {}

    void LoadAd(const game::AdRequest& request) override;
    bool CanShowAd() const override { return loaded_ && !destroyed_; }
    void Show() override;
    void Destroy() override { destroyed_ = true; }

private:
    void LoadEnded(const AdSandbox::Entry& entry);
    void Open();

    bool wellFormedUnitId_;
    std::shared_ptr<AdSandbox> sandbox_;
    bool loaded_ = false;  // and not shown yet
    bool destroyed_ = false;
};

}  // namespace desktop
