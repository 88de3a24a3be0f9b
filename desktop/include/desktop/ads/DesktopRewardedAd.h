#pragma once
#include <memory>

#include "desktop/ads/AdSandbox.h"
#include "game/ads/sdk/RewardedAd.h"

namespace desktop {

// A rewarded video of the desktop stand-in: its load takes the sandbox's next rewarded entry and ends
// after its delay; its show opens a counting-down AdOverlay in the next frame, or fails in the next
// frame when the video has not loaded or the entry says fail-show. What the close reports follows the
// entry (see AdSandbox): by default the reward as the countdown reaches zero and the close in the frame
// after the player's close. Made by DesktopMobileAds.
class DesktopRewardedAd final : public game::RewardedAd, public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    DesktopRewardedAd(bool wellFormedUnitId, std::shared_ptr<AdSandbox> sandbox)
        : wellFormedUnitId_(wellFormedUnitId), sandbox_(std::move(sandbox)) {}

    void LoadAd(const game::AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

private:
    void LoadEnded(const AdSandbox::Entry& entry);
    void Open();
    void CountdownEnded();
    void Closed();
    void RaiseReward() { OnUserEarnedReward.Invoke(game::Reward{"reward", 1.0}); }

    bool wellFormedUnitId_;
    std::shared_ptr<AdSandbox> sandbox_;
    AdSandbox::Entry entry_;  // of the last load
    bool loaded_ = false;  // and not shown yet
};

}  // namespace desktop
