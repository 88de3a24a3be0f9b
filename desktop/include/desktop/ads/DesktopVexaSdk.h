#pragma once
#include <map>
#include <memory>
#include <string>

#include "desktop/ads/AdSandbox.h"
#include "game/ads/sdk/VexaSdk.h"

namespace desktop {

// The second ad network's SDK on the desktop. It knows two placements, "Interstitial_Android" and
// "Rewarded_Android"; any other placement fails to load and to show. Initialisation completes in the
// next frame. A load takes the sandbox's next entry for its placement and ends after the entry's delay;
// the show that follows it uses the same entry: it fails in the next frame (not loaded, already shown,
// or fail-show), or opens an AdOverlay in the next frame, starting the show, and reports the player's
// close in the frame after it. The completion state a close reports follows the entry (see AdSandbox):
// by default completed, or skipped for a rewarded video closed before its countdown ran out.
class DesktopVexaSdk final : public game::VexaSdk {
public:
    static constexpr const char* kInterstitialPlacement = "Interstitial_Android";
    static constexpr const char* kRewardedPlacement = "Rewarded_Android";

    explicit DesktopVexaSdk(std::shared_ptr<AdSandbox> sandbox) : sandbox_(std::move(sandbox)) {}

    void Initialize(const std::string& gameId, bool testMode, game::VexaInitializationListener* listener) override;
    void Load(const std::string& placementId, game::VexaLoadListener* listener) override;
    void Show(const std::string& placementId, game::VexaShowListener* listener) override;

private:
    struct Placement {
        AdSandbox::Slot slot;
        bool rewarded = false;
        bool loaded = false;  // and not shown since
        AdSandbox::Entry entry;  // of the last load
    };
    Placement* Find(const std::string& placementId);
    void Open(const std::string& placementId, const Placement& placement, game::VexaShowListener* listener);

    std::shared_ptr<AdSandbox> sandbox_;
    bool initialized_ = false;
    std::map<std::string, Placement> placements_{
        {kInterstitialPlacement, {AdSandbox::Slot::VexaInterstitial, false, false, {}}},
        {kRewardedPlacement, {AdSandbox::Slot::VexaRewarded, true, false, {}}},
    };
};

}  // namespace desktop
