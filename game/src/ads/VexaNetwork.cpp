/*
 * Adapts the VexaAdvertisement component to the network calls that AdsManager makes. The component
 * may be absent, so each method checks for it first.
 */
#include "game/ads/VexaNetwork.h"

#include "game/ads/VexaAdvertisement.h"
#include "game/ads/sdk/AdSdks.h"

namespace game {

void VexaNetwork::Setup() {
    if (VexaAdvertisement* client = VexaAdvertisement::instance.get()) client->Init();
    // Mediation is initialized even when the component is absent.
    AdSdks::Mediation().Initialize();
}

bool VexaNetwork::IsInterstitialReady() const {
    const VexaAdvertisement* client = VexaAdvertisement::instance.get();
    // Without the component nothing is ever ready.
    return client != nullptr && client->isInterstitialReady;
}

void VexaNetwork::ShowInterstitial(std::function<void()> completed) {
    if (VexaAdvertisement* client = VexaAdvertisement::instance.get()) {
        client->ShowInterstitial(std::move(completed));
    } else if (completed) {
        // Completes at once, so the caller is not left waiting for an ad that cannot come.
        completed();
    }
}

bool VexaNetwork::IsRewardedReady() const {
    const VexaAdvertisement* client = VexaAdvertisement::instance.get();
    return client != nullptr && client->isVideoRewardedReady;
}

void VexaNetwork::ShowRewarded(std::function<void(VideoResult)> outcome) {
    if (VexaAdvertisement* client = VexaAdvertisement::instance.get()) {
        client->ShowVideoRewarded(std::move(outcome));
    } else if (outcome) {
        // Failed rather than Skipped: no video was shown.
        outcome(VideoResult::Failed);
    }
}

}  // namespace game
