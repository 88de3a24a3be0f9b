#include "game/ads/sdk/AdSdks.h"

#include <memory>

#include "desktop/ads/AdSandbox.h"
#include "desktop/ads/DesktopMediationAdapter.h"
#include "desktop/ads/DesktopMobileAds.h"
#include "desktop/ads/DesktopVexaSdk.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/services/Application.h"

namespace {

AdSdks::Bindings installed;

struct StandIns {
    std::shared_ptr<AdSandbox> sandbox = std::make_shared<AdSandbox>(platform::Application::persistentDataPath());
    DesktopMobileAds mobileAds{sandbox};
    DesktopMediationAdapter mediation;
    DesktopVexaSdk vexa{sandbox};
};
std::unique_ptr<StandIns> standIns;

StandIns& Desktop() {
    if (!standIns) standIns = std::make_unique<StandIns>();
    return *standIns;
}

const platform::ResetRegistry::Entry resetSdks{[] {
    installed = {};
    standIns.reset();
}};

}  // namespace

void AdSdks::Install(const Bindings& bindings) { installed = bindings; }

MobileAds& AdSdks::Mobile() { return installed.mobileAds ? *installed.mobileAds : Desktop().mobileAds; }

MediationAdapter& AdSdks::Mediation() { return installed.mediation ? *installed.mediation : Desktop().mediation; }

VexaSdk& AdSdks::Vexa() { return installed.vexa ? *installed.vexa : Desktop().vexa; }
