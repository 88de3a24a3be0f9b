/*
 * Activates the app object once, when Time::time first passes timeToShowAppPromotion; isLoadApp
 * blocks any repeat.
 */
#include "game/promotion/LoadAppController.h"

#include "platform/scene/Time.h"

using namespace platform;

namespace game {

void LoadAppController::Update() {
    if (isLoadApp || Time::time <= timeToShowAppPromotion) return;
    isLoadApp = true;
    if (SceneObject* shown = app.get()) shown->SetActive(true);
}

}  // namespace game
