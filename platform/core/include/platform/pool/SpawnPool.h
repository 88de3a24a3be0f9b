#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"

namespace platform {

class SceneObject;

// A stock of copies of one template kept under the pool's own object. When it wakes it makes
// `preloadAmount` hidden copies; Spawn shows a free copy (or a new one when none is free) under a parent
// at a world position; Despawn hides a copy and moves it back under the pool for the next Spawn. At most
// `keepAmount` free copies are kept: one despawned beyond that is destroyed, so a burst does not leave
// the pool holding its peak for good. A copy remembers its pool, so anything can despawn it without
// knowing which pool made it; an object no pool made is destroyed by Despawn (logged). Main thread.
class SpawnPool : public Component {
public:
    WeakRef<SceneObject> prefab;
    int preloadAmount = 0;
    int keepAmount = 16;

    // A shown copy under `parent` (null: a root of the active scene) at `worldPosition`; null when
    // there is no prefab.
    SceneObject* Spawn(SceneObject* parent, const Vector3& worldPosition);
    // Hides `object` and gives it back to the pool that made it. Despawning a free copy again, or one
    // that is already being hidden, hands it over only once.
    static void Despawn(SceneObject* object);

    int freeCount() const;  // free copies that still exist

protected:
    void Awake() override;

private:
    // Put on every copy: its pool, and whether it is free.
    class Mark : public Component {
    public:
        WeakRef<SpawnPool> owner;
        bool free = false;
    };

    SceneObject* MakeCopy();
    SceneObject* TakeFree();
    void TakeBack(SceneObject& copy, Mark& mark);

    std::vector<WeakRef<SceneObject>> free_;
};

}  // namespace platform
