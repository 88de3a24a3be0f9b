#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"

namespace platform {

class SceneObject;

// Reuses copies of one template, so that short-lived objects shown again and again are made once.
// Take shows a copy under a parent: one recycled earlier when there is one (moved under that parent),
// else a new copy of `prefab`. Recycle hides a copy and keeps it where it is in the tree until a Take
// wants it again; the copy remembers its recycler, so anything can hand it back without knowing which
// recycler made it. An object no recycler made has no template to go back to: Recycle destroys it.
// A recycled copy that is destroyed meanwhile (with its parent, say) is simply forgotten. Main thread.
class ObjectRecycler : public Component {
public:
    WeakRef<SceneObject> prefab;

    // A shown copy under `parent` (null: a root of the active scene); null when there is no prefab.
    SceneObject* Take(SceneObject* parent);
    // Hides `object` for reuse by the recycler that made it; destroys it when none did. Handing over a
    // copy that waits already changes nothing.
    static void Recycle(SceneObject* object);

    int waitingCount() const;  // recycled copies that still exist

private:
    // Put on every copy: who takes it back.
    class Mark : public Component {
    public:
        WeakRef<ObjectRecycler> owner;
        bool waiting = false;
    };

    void Keep(SceneObject& copy, Mark& mark);
    SceneObject* Reuse(SceneObject* parent);

    std::vector<WeakRef<SceneObject>> waiting_;
};

}  // namespace platform
