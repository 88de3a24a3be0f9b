/*
 * Each enable starts a wait of TimeDisable seconds, after which DisableObject is called.
 */
#include "game/shell/AutoDisableObject.h"

#include "platform/routine/RoutineWaits.h"

using namespace platform;

namespace game {

void AutoDisableObject::OnEnable() { StartRoutine(DisableLater()); }

Routine AutoDisableObject::DisableLater() {
    co_await WaitForSeconds{TimeDisable};
    DisableObject();
}

}  // namespace game
