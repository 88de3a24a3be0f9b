/*
 * Sets up the ads layer once: a component on its own scene object first, then the two networks,
 * whose ownership passes to the ads manager.
 */
#include "app/scene/AdsSetup.h"

#include <memory>

#include "game/ads/AdmobNetwork.h"
#include "game/ads/AdsManager.h"
#include "game/ads/VexaAdvertisement.h"
#include "game/ads/VexaNetwork.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace app {

using namespace game;

void AdsSetup::Install() {
    // An existing instance ends the call before the networks are added again.
    if (VexaAdvertisement::instance) return;
    SceneObject::Create("VexaAdvertisement")->AddComponent<VexaAdvertisement>();
    AdsManager* ads = AdsManager::Instance();
    ads->AddNetwork(std::make_unique<AdmobNetwork>());
    ads->AddNetwork(std::make_unique<VexaNetwork>());
}

}  // namespace app
