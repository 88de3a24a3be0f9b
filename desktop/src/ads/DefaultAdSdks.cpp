// The ad SDKs of a desktop program: the stand-ins, sharing one sandbox file read from the data folder.
#include <memory>

#include "desktop/ads/AdSandbox.h"
#include "desktop/ads/DesktopMediationAdapter.h"
#include "desktop/ads/DesktopMobileAds.h"
#include "desktop/ads/DesktopVexaSdk.h"
#include "game/ads/sdk/AdSdks.h"
#include "platform/services/Application.h"

namespace game {

namespace {

class StandIns final : public AdSdks::Defaults {
public:
    MobileAds& Mobile() override { return mobileAds_; }
    MediationAdapter& Mediation() override { return mediation_; }
    VexaSdk& Vexa() override { return vexa_; }

private:
    std::shared_ptr<desktop::AdSandbox> sandbox_ =
        std::make_shared<desktop::AdSandbox>(platform::Application::persistentDataPath());
    desktop::DesktopMobileAds mobileAds_{sandbox_};
    desktop::DesktopMediationAdapter mediation_;
    desktop::DesktopVexaSdk vexa_{sandbox_};
};

}  // namespace

std::unique_ptr<AdSdks::Defaults> AdSdks::MakeDefaults() { return std::make_unique<StandIns>(); }

}  // namespace game
