/*
 * Runs one interstitial and one rewarded placement of the Vexa SDK, with this component as the
 * listener for its events. Init leads to OnInitializationComplete, which loads both placements.
 * Each load sets a ready flag when it succeeds, and VexaNetwork reads those flags. A show stores
 * the caller's callback and clears the flag, and the SDK's show events then run the callback
 * through the two Finish methods.
 */
#include "game/ads/VexaAdvertisement.h"

#include "game/ads/GameAdConfig.h"
#include "game/ads/sdk/AdSdks.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {

// The SDK reports both placements through the same methods, so each event is sorted by its
// placement id. An id that matches neither changes no state.
bool IsInterstitial(const std::string& placementId) { return placementId == GameAdConfig::INTER_VEXA; }
bool IsRewarded(const std::string& placementId) { return placementId == GameAdConfig::VIDEO_VEXA; }

}  // namespace

void VexaAdvertisement::Awake() {
    instance = this;
    // The object outlives scene changes, so `instance` and the listener given to the SDK stay
    // valid across them.
    gameObject()->DontDestroyOnLoad();
}

void VexaAdvertisement::Init() {
    Log::Error("Init Ads", Log::Channel::Diagnostic);
    AdSdks::Vexa().Initialize(GameAdConfig::ID_VEXA, false, this);
}

void VexaAdvertisement::LoadInterstitial() {
    // Cleared before Load, so that a success reported during the call is not overwritten. The
    // video load does the same.
    isInterstitialReady = false;
    AdSdks::Vexa().Load(GameAdConfig::INTER_VEXA, this);
}

void VexaAdvertisement::LoadVideoRewarded() {
    isVideoRewardedReady = false;
    AdSdks::Vexa().Load(GameAdConfig::VIDEO_VEXA, this);
}

// A loaded ad is shown once: from the show on, the placement has nothing ready until a new load
// completes, whether or not its outcome asks for one.
void VexaAdvertisement::ShowInterstitial(std::function<void()> callback) {
    // The callback is in place before Show, because the SDK may report a failure before that call
    // returns.
    callbackInterstitial = std::move(callback);
    isInterstitialReady = false;
    AdSdks::Vexa().Show(GameAdConfig::INTER_VEXA, this);
}

void VexaAdvertisement::ShowVideoRewarded(std::function<void(VideoResult)> callback) {
    callbackVideoRewarded = std::move(callback);
    isVideoRewardedReady = false;
    AdSdks::Vexa().Show(GameAdConfig::VIDEO_VEXA, this);
}

// ---- the SDK's events ----

void VexaAdvertisement::OnInitializationComplete() {
    Log::Error("Init Completed", Log::Channel::Diagnostic);
    // Loading starts only here, once the SDK has reported that it is initialized.
    LoadInterstitial();
    LoadVideoRewarded();
}

// Both flags stay false: the first network serves alone.
void VexaAdvertisement::OnInitializationFailed(VexaInitializationError, const std::string&) {}

void VexaAdvertisement::OnAdLoaded(const std::string& placementId) {
    Log::Error("Load Completed: " + placementId, Log::Channel::Diagnostic);
    if (IsInterstitial(placementId)) isInterstitialReady = true;
    if (IsRewarded(placementId)) isVideoRewardedReady = true;
}

void VexaAdvertisement::OnAdFailedToLoad(const std::string& placementId, VexaLoadError, const std::string& message) {
    Log::Error("id: " + placementId + " - " + message, Log::Channel::Diagnostic);
    if (IsInterstitial(placementId)) LoadInterstitial();
    if (IsRewarded(placementId)) LoadVideoRewarded();
}

void VexaAdvertisement::OnShowFailure(const std::string& placementId, VexaShowError, const std::string&) {
    // An interstitial that could not be shown still runs its completion, so the caller's flow goes
    // on. A video reports Failed instead, and no reward is due.
    if (IsInterstitial(placementId)) FinishInterstitial();
    if (IsRewarded(placementId)) FinishVideoRewarded(VideoResult::Failed);
}

void VexaAdvertisement::OnShowStart(const std::string&) {}

void VexaAdvertisement::OnShowClick(const std::string&) {}

void VexaAdvertisement::OnShowComplete(const std::string& placementId, VexaShowCompletionState state) {
    using State = VexaShowCompletionState;
    if (IsInterstitial(placementId)) {
        if (state == State::Completed) LoadInterstitial();
        // The completion runs for whatever state the SDK reports, since an interstitial has no
        // outcome to pass on.
        FinishInterstitial();
    } else if (IsRewarded(placementId)) {
        // Only a completed video counts as Finished. Skipped keeps its own result, which lets
        // Context show a different notice, and Indeterminate is treated as Failed. The outcome is
        // reported before the next load begins.
        switch (state) {
            case State::Skipped:
                FinishVideoRewarded(VideoResult::Skipped);
                LoadVideoRewarded();
                break;
            case State::Completed:
                FinishVideoRewarded(VideoResult::Finished);
                LoadVideoRewarded();
                break;
            case State::Indeterminate: FinishVideoRewarded(VideoResult::Failed); break;
        }
    }
}

void VexaAdvertisement::FinishInterstitial() {
    // Calling an empty std::function throws, so this test is what lets a caller pass no callback.
    if (callbackInterstitial) callbackInterstitial();
}

void VexaAdvertisement::FinishVideoRewarded(VideoResult result) {
    if (callbackVideoRewarded) callbackVideoRewarded(result);
}

}  // namespace game
