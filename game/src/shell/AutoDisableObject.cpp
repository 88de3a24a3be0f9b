#include "game/shell/AutoDisableObject.h"

#include "platform/routine/RoutineWaits.h"

using namespace platform;

void AutoDisableObject::OnEnable() { StartRoutine(DisableLater()); }

Routine AutoDisableObject::DisableLater() {
    co_await WaitForSeconds{TimeDisable};
    DisableObject();
}
