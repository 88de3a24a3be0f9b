/*
 * Despawns its object once DelTime has passed, or sooner if something disables it.
 */
#include "game/shell/AutoDestroyObject.h"

#include "platform/pool/SpawnPool.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace game {

void AutoDestroyObject::OnEnable() {
    _temp_del = Time::time + DelTime;
    isDestroy = false;
}

void AutoDestroyObject::Update() {
    if (Time::time > _temp_del) HandOver();
}

void AutoDestroyObject::OnDisable() {
    if (!isDestroy) HandOver();
}

void AutoDestroyObject::HandOver() {
    // Set first, so that an OnDisable raised by Despawn does not hand over again.
    isDestroy = true;
    SpawnPool::Despawn(gameObject());
}

}  // namespace game
