/*
 * Adapts the shared Admobs component to the network calls that AdsManager makes. Each method looks
 * the instance up again and forwards to it; callbacks are moved along, so Admobs holds them and
 * decides when they run.
 */
#include "game/ads/AdmobNetwork.h"

#include "game/ads/Admobs.h"

namespace game {

void AdmobNetwork::Setup() { Admobs::Instance()->Setup(); }

void AdmobNetwork::ShowBanner() { Admobs::Instance()->ShowBannerAd(); }

void AdmobNetwork::HideBanner() { Admobs::Instance()->HideBannerAd(); }

bool AdmobNetwork::IsInterstitialReady() const { return Admobs::Instance()->IsInterstitialReady(); }

void AdmobNetwork::ShowInterstitial(std::function<void()> completed) {
    Admobs::Instance()->ShowInterstitialAd(std::move(completed));
}

bool AdmobNetwork::IsRewardedReady() const { return Admobs::Instance()->IsRewardedReady(); }

void AdmobNetwork::ShowRewarded(std::function<void(VideoResult)> outcome) {
    Admobs::Instance()->ShowRewardedAd(std::move(outcome));
}

}  // namespace game
