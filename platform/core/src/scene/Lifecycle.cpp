#include "platform/scene/Lifecycle.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/WeakRef.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

using Stage = ComponentStage;

struct DelayedDestroy {
    WeakRef<Object> target;
    double dueTime;
};

struct State {
    std::vector<Component*> components;  // creation order; null where destroyed, until compacted
    int nullCount = 0;
    std::vector<WeakRef<Component>> pendingStart;
    std::vector<Object*> destroyQueue;  // marked, not yet given their callbacks
    std::vector<DelayedDestroy> delayed;
    bool flushing = false;
};

State& state() {
    static auto* instance = new State();
    return *instance;
}

// The stage after `from` on the way to `to`; `from` itself when there is no way from there (a component
// is never put back to sleep, and a refused or destroyed one stays so).
Stage NextStage(Stage from, Stage to) {
    if (from == to) return from;
    switch (from) {
        case Stage::Created: return to == Stage::Destroyed ? to : Stage::Disabled;
        case Stage::Refused: return to == Stage::Destroyed ? to : from;
        case Stage::Disabled: return to == Stage::Created ? from : to;
        case Stage::Enabled: return Stage::Disabled;
        case Stage::Destroyed: return from;
    }
    return from;
}

}  // namespace

// ---- stages ----

bool Lifecycle::Advance(Component* c, Stage target) {
    const Stage from = c->stage_;
    Stage next = NextStage(from, target);
    if (next == from) return false;
    if (from == Stage::Created && next == Stage::Disabled && !c->ShouldAwake()) next = Stage::Refused;
    c->stage_ = next;
    switch (next) {
        case Stage::Disabled:
            if (from == Stage::Created) {
                c->Awake();
            } else {
                c->OnDisable();
            }
            break;
        case Stage::Enabled:
            if (!c->started_) state().pendingStart.emplace_back(c);
            c->OnEnable();
            break;
        case Stage::Destroyed:
            if (from == Stage::Disabled) c->OnDestroy();
            break;
        case Stage::Created:
        case Stage::Refused: break;
    }
    return true;
}

// Awake comes with the first activation of the object even for a disabled component; deactivating
// the object leaves a component that was never awoken asleep.
Stage Lifecycle::Wanted(const Component* c) {
    if (!c->gameObject_->activeInHierarchy_) return c->stage_ == Stage::Enabled ? Stage::Disabled : c->stage_;
    return c->enabled_ ? Stage::Enabled : Stage::Disabled;
}

template <class Callback>
void Lifecycle::Broadcast(bool startedOnly, Callback callback) {
    auto& list = state().components;
    const size_t count = list.size();  // components added during the walk wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];  // null once destroyed
        if (c != nullptr && c->stage_ == Stage::Enabled && (c->started_ || !startedOnly)) callback(c);
    }
}

// Parents before children. Indices are re-read on every step: callbacks may add components.
template <class Visit>
void Lifecycle::ForEachComponentInTree(SceneObject* object, Visit visit) {
    for (size_t i = 0; i < object->components_.size(); ++i) visit(object->components_[i].get());
    for (size_t i = 0; i < object->children_.size(); ++i) ForEachComponentInTree(object->children_[i].get(), visit);
}

// ---- registration ----

void Lifecycle::Attach(Component* component) {
    State& s = state();
    component->registryIndex_ = static_cast<int>(s.components.size());
    s.components.push_back(component);
    if (component->gameObject_->destroyed()) {
        // Added to an object that is already going away: it goes with it, without callbacks.
        MarkComponent(component);
        return;
    }
    Refresh(component);
}

void Lifecycle::Refresh(Component* c) {
    if (!c->IsAlive() || c->stage_ == Stage::Refused) return;
    // Hiding an object stops its routines; disabling only the component does not.
    if (!c->gameObject_->activeInHierarchy_) c->StopAllRoutines();
    // Asked again after every step: its callback may have changed what is wanted, or destroyed it.
    while (c->IsAlive() && Advance(c, Wanted(c))) {}
}

// First pass of a hierarchy change: flags only, so that the callbacks of the second pass see the
// final state of the whole subtree.
void Lifecycle::UpdateActiveFlags(SceneObject* object, bool parentActive) {
    object->activeInHierarchy_ = parentActive && object->activeSelf_;
    for (auto& child : object->children_) UpdateActiveFlags(child.get(), object->activeInHierarchy_);
}

// Second pass: callbacks, parents before children. Indices are re-checked on every step because the
// callbacks may change the tree.
void Lifecycle::RefreshTree(SceneObject* object) {
    if (object->destroyed()) return;
    for (size_t i = 0; i < object->components_.size(); ++i) Refresh(object->components_[i].get());
    for (size_t i = 0; i < object->children_.size(); ++i) RefreshTree(object->children_[i].get());
}

void Lifecycle::HierarchyChanged(SceneObject* object) {
    const bool parentActive =
        object->parent_ != nullptr ? object->parent_->activeInHierarchy_ : object->scene_ != nullptr;
    UpdateActiveFlags(object, parentActive);
    RefreshTree(object);
}

// ---- destruction ----

// Gone for every WeakRef and every broadcast at once; the callbacks come with the next Flush.
void Lifecycle::MarkComponent(Component* c) {
    if (!c->IsAlive()) return;
    c->Unregister();
    Forget(c);
    c->StopAllRoutines();
}

void Lifecycle::MarkTree(SceneObject* object) {
    object->Unregister();
    for (auto& c : object->components_) MarkComponent(c.get());
    for (auto& child : object->children_) MarkTree(child.get());
}

void Lifecycle::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        MarkTree(sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        MarkComponent(component);
    } else {
        return;
    }
    state().destroyQueue.push_back(object);
}

void Lifecycle::DestroyLater(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    state().delayed.push_back({WeakRef<Object>(object), Time::timeAsDouble + delaySeconds});
}

void Lifecycle::RunDueDelayedDestroys() {
    auto& delayed = state().delayed;
    if (delayed.empty()) return;
    // Destroy only marks objects (callbacks come with the next Flush), so erasing while walking is safe.
    for (size_t i = 0; i < delayed.size();) {
        if (!delayed[i].target) {
            delayed.erase(delayed.begin() + static_cast<long>(i));
        } else if (Time::timeAsDouble + 1e-6 >= delayed[i].dueTime) {
            Object* target = delayed[i].target.get();
            delayed.erase(delayed.begin() + static_cast<long>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
}

void Lifecycle::Forget(Component* c) {
    State& s = state();
    if (c->registryIndex_ >= 0) {
        s.components[static_cast<size_t>(c->registryIndex_)] = nullptr;
        c->registryIndex_ = -1;
        ++s.nullCount;
    }
}

void Lifecycle::Retire(Component* c) {
    while (Advance(c, Stage::Destroyed)) {}
}

// Every OnDisable of the tree first, then every OnDestroy.
void Lifecycle::FinishObject(SceneObject* object) {
    ForEachComponentInTree(object, [](Component* c) {
        if (c->stage_ == Stage::Enabled) Advance(c, Stage::Disabled);
    });
    ForEachComponentInTree(object, Retire);
    std::unique_ptr<SceneObject> owned = object->Detach();
    owned.reset();
}

void Lifecycle::FinishComponent(Component* c) {
    Retire(c);
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Lifecycle::Flush() {
    State& s = state();
    if (s.flushing) return;  // a callback of the flush destroyed something: the loop below takes it
    s.flushing = true;
    for (size_t i = 0; i < s.destroyQueue.size(); ++i) {
        Object* object = s.destroyQueue[i];
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
            FinishObject(sceneObject);
        } else {
            FinishComponent(static_cast<Component*>(object));
        }
    }
    s.destroyQueue.clear();
    s.flushing = false;
    Compact();
}

bool Lifecycle::HasPendingDestroys() { return !state().destroyQueue.empty(); }

void Lifecycle::Compact() {
    State& s = state();
    if (s.nullCount == 0) return;
    auto& list = s.components;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (size_t i = 0; i < list.size(); ++i) list[i]->registryIndex_ = static_cast<int>(i);
    s.nullCount = 0;
}

// ---- cloning ----

SceneObject* Lifecycle::Instantiate(const SceneObject* original, SceneObject* parent) {
    if (original == nullptr || !original->IsAlive()) {
        Log::Error("Instantiate: the original object no longer exists");
        return nullptr;
    }
    CloneMap map;
    return original->CloneTree(parent, map);
}

// ---- frame phases ----

void Lifecycle::RunStarts() {
    auto& pending = state().pendingStart;
    const size_t count = pending.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pending[i].get();
        // Disabled again before its Start: it comes back here with its next OnEnable.
        if (c == nullptr || c->started_ || c->stage_ != Stage::Enabled) continue;
        c->started_ = true;
        c->Start();
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(count));
}

void Lifecycle::RunFixedUpdate() {
    Broadcast(true, [](Component* c) { c->FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    Broadcast(true, [](Component* c) { c->Update(); });
}

void Lifecycle::CallPause(bool paused) {
    Broadcast(false, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Lifecycle::CallQuit() {
    Broadcast(false, [](Component* c) { c->OnApplicationQuit(); });
}

void Lifecycle::Reset() {
    State& s = state();
    s.pendingStart.clear();
    s.delayed.clear();
    Compact();
}

int Lifecycle::ComponentCount() { return static_cast<int>(state().components.size()) - state().nullCount; }

}  // namespace platform
