/*
 * Drives components through their callbacks and takes destroyed objects apart. One shared state
 * holds the registry that the frame phases walk, the queue of due Starts and the queues of objects
 * to destroy. Destruction has two steps: marking happens at once and cuts components off from
 * updates, while OnDisable, OnDestroy and the freeing wait for Flush. Callbacks may attach,
 * disable or destroy things, so flags are set before a callback runs and loops that make callbacks
 * go by index.
 */
#include "platform/scene/Lifecycle.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/services/Log.h"
#include "platform/scene/WeakRef.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

struct DelayedDestroy {
    WeakRef<Object> target;
    double dueTime;
};

struct State {
    std::vector<Component*> components;      // creation order; null where destroyed, until compacted
    int nullCount = 0;
    // May name a component twice, when it is disabled and enabled again before its Start;
    // RunStarts skips the second.
    std::vector<WeakRef<Component>> pendingStart;
    std::vector<Object*> destroyQueue;       // marked, not yet given their callbacks
    std::vector<DelayedDestroy> delayed;
    bool flushing = false;
};

// Created on first use and never freed, so that calls made while statics are destroyed at exit
// still find it.
State& state() {
    static auto* instance = new State();
    return *instance;
}

}  // namespace

// ---- registration and transitions ----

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

// Compares what the component has been told (awoken_, enableCalled_) with what its flags and its
// object ask for, and calls only what is missing, so a second call with nothing changed does
// nothing. Awake needs just an active object: a disabled component gets Awake but no OnEnable. A
// refusal by ShouldAwake is final.
void Lifecycle::Refresh(Component* c) {
    if (c->destroyed_ || c->awakeRefused_) return;
    SceneObject* object = c->gameObject_;
    if (!object->activeInHierarchy_) {
        // Inactivity of the object stops routines; disabling the component alone, further down,
        // does not.
        if (c->routineCount_ > 0) RoutineScheduler::StopAllFor(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        return;
    }
    if (!c->awoken_) {
        if (!c->ShouldAwake()) {
            c->awakeRefused_ = true;
            return;
        }
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_) return;
    }
    // Read again after Awake, which may have disabled the component or deactivated its object.
    const bool wanted = c->enabled_ && object->activeInHierarchy_;
    if (wanted && !c->enableCalled_) {
        c->enableCalled_ = true;
        if (!c->started_) state().pendingStart.emplace_back(c);
        c->OnEnable();
    } else if (!wanted && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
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
    // A root counts as active only while it belongs to a scene.
    const bool parentActive =
        object->parent_ != nullptr ? object->parent_->activeInHierarchy_ : object->scene_ != nullptr;
    UpdateActiveFlags(object, parentActive);
    RefreshTree(object);
}

// ---- destruction ----

void Lifecycle::MarkComponent(Component* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    c->Unregister();
    if (c->routineCount_ > 0) RoutineScheduler::StopAllFor(c);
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
        // Other kinds are never queued, which is what allows Flush to cast everything but a
        // SceneObject to Component.
        return;
    }
    state().destroyQueue.push_back(object);
}

void Lifecycle::DestroyLater(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    // In game time: 2.5 seconds asked for at 10.0 fall due at 12.5.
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
            // The margin of 1e-6 lets a clock that falls just short, such as 12.4999995 for 12.5,
            // count as due. The pointer is taken out first because erase destroys the reference.
            Object* target = delayed[i].target.get();
            delayed.erase(delayed.begin() + static_cast<long>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
}

// Runs over the whole subtree before the first OnDestroy, so no OnDestroy meets a component of the
// tree that still counts as enabled.
void Lifecycle::DisableTree(SceneObject* object) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) DisableTree(object->children_[i].get());
}

void Lifecycle::DestroyCallbacks(SceneObject* object) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) {
            c->awoken_ = false;  // once only
            c->OnDestroy();
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) DestroyCallbacks(object->children_[i].get());
}

void Lifecycle::Forget(Component* c) {
    State& s = state();
    if (c->registryIndex_ >= 0) {
        // The slot is nulled, not erased, so a frame phase in progress and the indices of the
        // others stay valid.
        s.components[static_cast<size_t>(c->registryIndex_)] = nullptr;
        c->registryIndex_ = -1;
        ++s.nullCount;
    }
}

void Lifecycle::ForgetTree(SceneObject* object) {
    for (auto& c : object->components_) Forget(c.get());
    for (auto& child : object->children_) ForgetTree(child.get());
}

// The order matters: callbacks need the tree whole, and the registry must let go of the components
// before Detach hands over ownership and reset frees them.
void Lifecycle::FinishObject(SceneObject* object) {
    DisableTree(object);
    DestroyCallbacks(object);
    ForgetTree(object);
    std::unique_ptr<SceneObject> owned = object->Detach();
    owned.reset();
}

void Lifecycle::FinishComponent(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    Forget(c);
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    // This frees the component, so c must not be used after it.
    if (it != list.end()) list.erase(it);
}

void Lifecycle::Flush() {
    State& s = state();
    if (s.flushing) return;  // a callback of the flush destroyed something: the loop below takes it
    s.flushing = true;
    // Goes by index and rereads the size because callbacks may append to the queue, even moving
    // its storage. Queue order also counts: a child destroyed before its parent is finished while
    // the parent still exists.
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

// Shifts components to new indices, so it must not run while a frame phase is walking the list;
// creation order is kept.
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
    // Fixed beforehand: components enabled by a Start are appended and wait for the next call, and
    // just the entries walked are erased.
    const size_t count = pending.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pending[i].get();
        // Disabled again before its Start: it comes back here with its next OnEnable.
        if (c == nullptr || c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        c->Start();
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(count));
}

void Lifecycle::RunFixedUpdate() {
    auto& list = state().components;
    // Components attached during the walk land beyond count and are first reached next time.
    // Indexing into the list holds up when an append moves its storage.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c != nullptr && c->enableCalled_ && c->started_ && !c->destroyed_) c->FixedUpdate();
    }
}

void Lifecycle::RunUpdate() {
    auto& list = state().components;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c != nullptr && c->enableCalled_ && c->started_ && !c->destroyed_) c->Update();
    }
}

void Lifecycle::CallPause(bool paused) {
    auto& list = state().components;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Unlike the updates, this does not wait for Start.
        if (c != nullptr && c->enableCalled_ && !c->destroyed_) c->OnApplicationPause(paused);
    }
}

void Lifecycle::CallQuit() {
    auto& list = state().components;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c != nullptr && c->enableCalled_ && !c->destroyed_) c->OnApplicationQuit();
    }
}

// Leaves destroyQueue alone; anything in it still needs a Flush.
void Lifecycle::Reset() {
    State& s = state();
    s.pendingStart.clear();
    s.delayed.clear();
    Compact();
}

// Components marked but not yet flushed still count.
int Lifecycle::ComponentCount() { return static_cast<int>(state().components.size()) - state().nullCount; }

}  // namespace platform
