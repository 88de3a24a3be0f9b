#pragma once
#include <functional>
#include <string>

#include "game/ads/sdk/VexaSdk.h"
#include "game/common/VideoResult.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"

namespace game {

// The client of the second ad network (reached through AdSdks::Vexa()), which serves interstitials and
// rewarded videos when the first network has none. It is the SDK's listener: it keeps one loaded ad
// per placement, with the two ready flags the ad policy reads, and turns the show outcomes into the
// interstitial's completion and the rewarded video's VideoResult.
//
// A failed load is retried at once, without a limit. A show failure still finishes: the interstitial's
// completion runs, a rewarded video reports Failed. A loaded ad serves one show: showing a placement
// clears its ready flag. After a show, a placement is loaded again only when it completed, or when a
// rewarded video was skipped; otherwise its flag stays down, and the ad policy turns to the first
// network, for the rest of the run. Events of any other placement change nothing.
//
// One is placed on a kept object in the first scene, before ads start: it is never made on demand.
// `instance` is the last one made. Main thread only.
class VexaAdvertisement : public platform::Component,
                          public VexaInitializationListener,
                          public VexaLoadListener,
                          public VexaShowListener {
public:
    inline static platform::WeakRef<VexaAdvertisement> instance;
    inline static const platform::RestoredOnReset classState{instance};

    bool isInterstitialReady = false;
    bool isVideoRewardedReady = false;
    std::function<void()> callbackInterstitial;
    std::function<void(VideoResult)> callbackVideoRewarded;

    void Init();
    void LoadInterstitial();
    void LoadVideoRewarded();
    // Shows the placement whether or not it is ready; a show that fails still finishes.
    void ShowInterstitial(std::function<void()> callback);
    void ShowVideoRewarded(std::function<void(VideoResult)> callback);

    void OnInitializationComplete() override;
    void OnInitializationFailed(VexaInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, VexaLoadError error, const std::string& message) override;
    void OnShowFailure(const std::string& placementId, VexaShowError error, const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, VexaShowCompletionState state) override;

protected:
    void Awake() override;

private:
    void FinishInterstitial();
    void FinishVideoRewarded(VideoResult result);
};

}  // namespace game
