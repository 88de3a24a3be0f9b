#pragma once
#include <functional>

#include "game/common/VideoResult.h"

namespace game {

// What the ad policy (AdsManager) asks of one ad network client. AdsManager keeps its networks in
// order of preference; the first one with an ad ready serves it, and the last one is the fallback that
// is asked to show even without a ready ad. A client reports on the main thread, and must report an
// interstitial's completion (or a rewarded video's Failed) even when its show fails, so that the
// banner comes back and the caller's action still runs.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Starts the network's SDK; its first loads follow on their own. Called once, by AdsManager::LoadAd.
    virtual void Setup() = 0;

    // The bottom banner; a network without one does nothing.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    // `completed` runs when the interstitial has closed, or at once when it could not be shown.
    virtual void ShowInterstitial(std::function<void()> completed) = 0;

    virtual bool IsRewardedReady() const = 0;
    // `outcome` receives how the video ended; Failed when it could not be shown.
    virtual void ShowRewarded(std::function<void(VideoResult)> outcome) = 0;
};

}  // namespace game
