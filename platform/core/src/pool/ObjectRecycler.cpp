/*
 * Hands out copies of a prefab and takes them back for reuse. Take prefers a waiting copy and
 * instantiates only when none is left. The Mark on each copy names its owner, so Recycle needs
 * nothing but the object to find the list it belongs in.
 */
#include "platform/pool/ObjectRecycler.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {

SceneObject* ObjectRecycler::Take(SceneObject* parent) {
    if (SceneObject* reused = Reuse(parent)) return reused;
    SceneObject* original = prefab.get();
    if (original == nullptr) return nullptr;
    SceneObject* copy = Instantiate(original, parent);
    if (copy == nullptr) return nullptr;
    // A copy of a copy carries the original's mark already; it becomes this copy's own.
    Mark* mark = copy->GetComponent<Mark>();
    if (mark == nullptr) mark = copy->AddComponent<Mark>();
    mark->owner = this;
    mark->waiting = false;
    copy->SetActive(true);
    return copy;
}

// Last in, first out; null when no living copy waits.
SceneObject* ObjectRecycler::Reuse(SceneObject* parent) {
    while (!waiting_.empty()) {
        SceneObject* copy = waiting_.back().get();
        waiting_.pop_back();
        if (copy == nullptr) continue;  // destroyed while it waited
        if (Mark* mark = copy->GetComponent<Mark>()) mark->waiting = false;
        copy->SetParent(parent, false);
        copy->SetActive(true);
        return copy;
    }
    return nullptr;
}

void ObjectRecycler::Recycle(SceneObject* object) {
    if (object == nullptr || !object->IsAlive()) return;
    Mark* mark = object->GetComponent<Mark>();
    ObjectRecycler* owner = mark != nullptr ? mark->owner.get() : nullptr;
    // Without a mark, or with its recycler gone, no list can take the object, so it is destroyed.
    if (owner == nullptr) {
        Destroy(object);
        return;
    }
    // A second Recycle is ignored: listed twice, one copy would go to two callers.
    if (!mark->waiting) owner->Keep(*object, *mark);
}

void ObjectRecycler::Keep(SceneObject& copy, Mark& mark) {
    mark.waiting = true;
    waiting_.emplace_back(&copy);
    copy.SetActive(false);
}

int ObjectRecycler::waitingCount() const {
    return static_cast<int>(
        std::count_if(waiting_.begin(), waiting_.end(), [](const auto& c) { return c.get() != nullptr; }));
}

}  // namespace platform
