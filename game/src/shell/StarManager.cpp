/*
 * Lights stars in endless rounds: each round waits first, then picks how many to light and gives
 * each its own size and delay.
 */
#include "game/shell/StarManager.h"

#include "game/shell/StartController.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/Random.h"

using namespace platform;

namespace game {

void StarManager::Start() { StartRoutine(StarLight()); }

Routine StarManager::StarLight() {
    for (;;) {
        co_await WaitForSeconds{kPeriod};
        LightSome();
    }
}

void StarManager::LightSome() {
    NumberStar = Random::Range(0, kMostAtOnce);
    // The bound is inclusive, so a draw of 0 still lights one star and a draw of 2 lights three,
    // list length permitting.
    for (int i = 0; i <= NumberStar && i < static_cast<int>(StarList.size()); ++i) {
        // Drawn in this order: the size, then the delay.
        const float size = Random::Range(0.4f, 1.2f);
        const float timeStart = Random::Range(0.1f, 1.0f);
        if (StartController* star = StarList[i].get()) star->Light(size, timeStart);
    }
}

}  // namespace game
