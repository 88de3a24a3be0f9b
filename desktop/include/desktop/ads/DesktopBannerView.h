#pragma once
#include <memory>

#include "desktop/ads/AdSandbox.h"
#include "game/ads/sdk/AdSize.h"
#include "game/ads/sdk/BannerView.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"

namespace desktop {

// A banner of the desktop stand-in: each load takes the sandbox's next banner entry and ends after its
// delay; once loaded, the strip (AdBannerStrip) shows unless hidden. Made by DesktopMobileAds.
class DesktopBannerView final : public game::BannerView, public std::enable_shared_from_this<DesktopBannerView> {
public:
    DesktopBannerView(bool wellFormedUnitId, game::AdSize size, game::AdPosition position,
                      std::shared_ptr<AdSandbox> sandbox);
    ~DesktopBannerView() override;  // takes its strip off the screen

    void LoadAd(const game::AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    void LoadEnded(const AdSandbox::Entry& entry);
    void Refresh();  // the strip shows exactly when loaded, not hidden and not destroyed

    bool wellFormedUnitId_;
    game::AdSize size_;
    game::AdPosition position_;
    std::shared_ptr<AdSandbox> sandbox_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    platform::WeakRef<platform::SceneObject> strip_;
};

}  // namespace desktop
