/*
 * Each time the object is enabled, starts a wait of LiveTime seconds that ends with the object
 * handed to the recycler.
 */
#include "game/shell/AutoDestroy.h"

#include "platform/pool/ObjectRecycler.h"
#include "platform/routine/RoutineWaits.h"

using namespace platform;

namespace game {

void AutoDestroy::OnEnable() { StartRoutine(RemoveLater()); }

Routine AutoDestroy::RemoveLater() {
    co_await WaitForSeconds{LiveTime};
    RemoveObj();
}

void AutoDestroy::RemoveObj() { ObjectRecycler::Recycle(gameObject()); }

}  // namespace game
