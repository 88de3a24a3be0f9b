/*
 * Chooses which ad network serves a request and keeps the banner out of the way of full-screen
 * ads. Networks are asked in the order they were added, and the first one ready wins, with
 * Fallback tried when none is. Ordinary interstitial requests must pass CheckInterstitial, while
 * forced ones go straight to the show.
 */
#include "game/ads/AdsManager.h"

#include "game/config/Context.h"
#include "game/config/DataManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

void AdsManager::AddNetwork(std::unique_ptr<IAdNetwork> network) {
    // The manager takes ownership; a null network is ignored. The order of these calls sets the
    // priority.
    if (network) networks_.push_back(std::move(network));
}

void AdsManager::LoadAd() {
    for (const auto& network : networks_) network->Setup();
    // The gap between interstitials counts from here, so the first one has to wait as well.
    lastTimeAds = Time::time;
}

void AdsManager::ShowBanner() {
    Log::Error("Show Banner", Log::Channel::Diagnostic);
    for (const auto& network : networks_) network->ShowBanner();
}

void AdsManager::HideBanner() {
    for (const auto& network : networks_) network->HideBanner();
}

IAdNetwork* AdsManager::ReadyInterstitial() const {
    for (const auto& network : networks_)
        if (network->IsInterstitialReady()) return network.get();
    return nullptr;
}

IAdNetwork* AdsManager::ReadyRewarded() const {
    for (const auto& network : networks_)
        if (network->IsRewardedReady()) return network.get();
    return nullptr;
}

bool AdsManager::CheckInterstitial() {
    if (DataManager::ShowAd() == 0) return false;
    // With the default delay of 60 and the last request at 5 seconds, a request at 65 is still
    // refused and one just after it passes.
    if (Time::time - lastTimeAds <= DataManager::DelayFullBanner()) {
        Log::Error("Not enough time", Log::Channel::Diagnostic);
        return false;
    }
    return ReadyInterstitial() != nullptr;
}

void AdsManager::ShowInterstitial(std::function<void()> callback) {
    // A refused request neither stores nor runs the callback.
    if (!CheckInterstitial()) return;
    callbackShowInterstitial = std::move(callback);
    ShowAdmobInterstitialBefore();
}

void AdsManager::ForceShowInterstitial(std::function<void()> callback) {
    // Skips the switch and the delay, but still restarts the clock for later ordinary requests.
    callbackShowInterstitial = std::move(callback);
    ShowAdmobInterstitialBefore();
}

void AdsManager::ShowInterstitialOnResume() {
    if (Time::realtimeSinceStartup - Context::timeStartAds > kResumeGapSeconds) ShowInterstitial();
}

// The clock moves before the network is asked, so that a completion delivered at once, and whatever it
// requests, already sees this request.
void AdsManager::ShowAdmobInterstitialBefore() {
    lastTimeAds = Time::time;
    IAdNetwork* server = ReadyInterstitial();
    if (server == nullptr) server = Fallback();
    HideBanner();
    if (server == nullptr) {
        // With no network at all the request completes immediately: the banner returns and the
        // caller continues.
        OnInterstitialCompleted();
        return;
    }
    server->ShowInterstitial([self = WeakRef<AdsManager>(this)] {
        if (AdsManager* ads = self.get()) ads->OnInterstitialCompleted();
    });
}

void AdsManager::OnInterstitialCompleted() {
    ShowBanner();
    if (callbackShowInterstitial) callbackShowInterstitial();
}

bool AdsManager::CheckVideoRewardReady() const { return ReadyRewarded() != nullptr; }

void AdsManager::ShowRewardGoogleAdFirst(std::function<void(VideoResult)> callback) {
    IAdNetwork* server = ReadyRewarded();
    if (server == nullptr) server = Fallback();
    // The banner is not shown again here; that falls to the callback, as in
    // Context::HandleVideoReward.
    HideBanner();
    if (server == nullptr) {
        if (callback) callback(VideoResult::Failed);
        return;
    }
    server->ShowRewarded(std::move(callback));
}

}  // namespace game
