/*
 * Logs that the adapter is ready; initialising it does nothing else.
 */
#include "desktop/ads/DesktopMediationAdapter.h"

#include "platform/services/Log.h"

namespace desktop {

using namespace game;

void DesktopMediationAdapter::Initialize() {
    platform::Log::Info("Ads: the mediation adapter is ready (on the desktop each network serves its own test ads)");
}

}  // namespace desktop
