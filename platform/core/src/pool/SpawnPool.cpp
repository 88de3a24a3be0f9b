/*
 * Keeps inactive copies of a prefab under the pool's own object. Awake preloads them, Spawn takes
 * one or makes another, and Despawn finds the owning pool through the copy's Mark. A copy's free
 * flag has to change together with its place in the list, since it is what stops a double Despawn.
 */
#include "platform/pool/SpawnPool.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

namespace platform {

void SpawnPool::Awake() {
    for (int i = 0; i < preloadAmount; ++i) {
        SceneObject* copy = MakeCopy();
        // Without a copy now, further rounds are not tried.
        if (copy == nullptr) return;
        Mark* mark = copy->GetComponent<Mark>();
        // MakeCopy marks its result as in use, so a preloaded one is switched to free here.
        mark->free = true;
        free_.emplace_back(copy);
    }
}

// A hidden copy under the pool, marked as this pool's and in use.
SceneObject* SpawnPool::MakeCopy() {
    SceneObject* original = prefab.get();
    if (original == nullptr) return nullptr;
    SceneObject* copy = Instantiate(original, gameObject());
    if (copy == nullptr) return nullptr;
    copy->SetActive(false);
    Mark* mark = copy->GetComponent<Mark>();  // a copy of a copy carries the original's mark already
    if (mark == nullptr) mark = copy->AddComponent<Mark>();
    mark->owner = this;
    mark->free = false;
    return copy;
}

SceneObject* SpawnPool::TakeFree() {
    while (!free_.empty()) {
        SceneObject* copy = free_.back().get();
        free_.pop_back();
        if (copy != nullptr) return copy;  // else destroyed while it was free
    }
    // keepAmount does not limit this: it bounds the free copies, not those in use.
    return MakeCopy();
}

SceneObject* SpawnPool::Spawn(SceneObject* parent, const Vector3& worldPosition) {
    SceneObject* copy = TakeFree();
    if (copy == nullptr) return nullptr;
    copy->GetComponent<Mark>()->free = false;
    copy->SetParent(parent, false);
    // Placed after the change of parent, which could otherwise shift it, and before activation, so
    // it becomes active already in position.
    copy->SetPosition(worldPosition);
    copy->SetActive(true);
    return copy;
}

void SpawnPool::Despawn(SceneObject* object) {
    if (object == nullptr || !object->IsAlive()) return;
    Mark* mark = object->GetComponent<Mark>();
    SpawnPool* owner = mark != nullptr ? mark->owner.get() : nullptr;
    if (owner == nullptr) {
        Log::Error("SpawnPool: despawned an object no pool made, destroyed: " + object->name);
        Destroy(object);
        return;
    }
    if (!mark->free) owner->TakeBack(*object, *mark);
}

void SpawnPool::TakeBack(SceneObject& copy, Mark& mark) {
    mark.free = true;
    // This copy is not in the list yet: with keepAmount 2 and two living free copies, it is
    // destroyed as the third.
    if (freeCount() >= keepAmount) {
        Destroy(&copy);
        return;
    }
    free_.emplace_back(&copy);
    copy.SetActive(false);
    copy.SetParent(gameObject(), false);
}

// Copies destroyed while free leave empty references behind until TakeFree pops them, so the
// list's size could be too high.
int SpawnPool::freeCount() const {
    return static_cast<int>(
        std::count_if(free_.begin(), free_.end(), [](const auto& c) { return c.get() != nullptr; }));
}

}  // namespace platform
