/*
 * Hands out the ad SDKs: an installed binding if there is one, otherwise a default.
 */
#include "game/ads/sdk/AdSdks.h"

#include <memory>

#include "platform/scene/ResetRegistry.h"

namespace game {

namespace {

AdSdks::Bindings installed;
std::unique_ptr<AdSdks::Defaults> defaults;  // made on first use

AdSdks::Defaults& MadeDefaults() {
    if (!defaults) defaults = AdSdks::MakeDefaults();
    return *defaults;
}

// A reset drops bindings and defaults alike, so the next call builds fresh defaults.
const platform::ResetRegistry::Entry resetSdks{[] {
    installed = {};
    defaults.reset();
}};

}  // namespace

void AdSdks::Install(const Bindings& bindings) { installed = bindings; }

// Each SDK is chosen separately, so one can be replaced while the others stay default.
MobileAds& AdSdks::Mobile() { return installed.mobileAds ? *installed.mobileAds : MadeDefaults().Mobile(); }

MediationAdapter& AdSdks::Mediation() {
    return installed.mediation ? *installed.mediation : MadeDefaults().Mediation();
}

VexaSdk& AdSdks::Vexa() { return installed.vexa ? *installed.vexa : MadeDefaults().Vexa(); }

}  // namespace game
