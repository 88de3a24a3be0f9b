#include "desktop/ads/DesktopMobileAds.h"

#include <regex>

#include "desktop/ads/DesktopBannerView.h"
#include "desktop/ads/DesktopInterstitialAd.h"
#include "desktop/ads/DesktopRewardedAd.h"
#include "platform/scene/MainThread.h"

namespace desktop {

using namespace game;

bool DesktopMobileAds::IsWellFormedUnitId(const std::string& adUnitId) {
    static const std::regex form("ca-app-pub-[0-9]{16}/[0-9]{10}");
    // The whole id must match: 16 digits, a slash and 10 digits, with nothing before or after.
    return std::regex_match(adUnitId, form);
}

void DesktopMobileAds::Initialize(std::function<void(const InitializationStatus&)> completed) {
    // Posted, so the callback does not run inside Initialize; an empty callback is allowed.
    platform::MainThread::Post([completed = std::move(completed)] {
        if (completed) completed(InitializationStatus{});
    });
}

void DesktopMobileAds::ExecuteInUpdate(std::function<void()> action) { platform::MainThread::Post(std::move(action)); }

std::shared_ptr<BannerView> DesktopMobileAds::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                               AdPosition position) {
    return std::make_shared<DesktopBannerView>(IsWellFormedUnitId(adUnitId), size, position, sandbox_);
}

std::shared_ptr<InterstitialAd> DesktopMobileAds::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<DesktopInterstitialAd>(IsWellFormedUnitId(adUnitId), sandbox_);
}

std::shared_ptr<RewardedAd> DesktopMobileAds::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<DesktopRewardedAd>(IsWellFormedUnitId(adUnitId), sandbox_);
}

}  // namespace desktop
