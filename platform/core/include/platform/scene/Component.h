#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/WeakRef.h"

namespace platform {

class SceneObject;
class CloneMap;
// The routine members below are the routine scheduler's front door: they are declared here, with the
// rest of a component's life, and defined in routine/ beside the scheduler, which sits above scene/.
// Include "platform/routine/Routine.h" to write and start a routine.
class Routine;
struct RoutineHandle;

// Where a component is in its life. Only Lifecycle moves it on, one step at a time, each step with its
// callback: Created -> Disabled (Awake) <-> Enabled (OnEnable / OnDisable); Disabled -> Destroyed
// (OnDestroy). Created -> Refused when ShouldAwake says no, for good. Created or Refused -> Destroyed
// without a callback. Destroy makes a component read as gone at once (Object::IsAlive); its stage goes
// to Destroyed when its callbacks run, at the end of the phase.
enum class ComponentStage : uint8_t {
    Created,  // not awoken: its object has not been active in the hierarchy since it was added
    Refused,  // ShouldAwake said no: no callback, ever
    Disabled,  // awoken, and not between an OnEnable and its OnDisable
    Enabled,  // between an OnEnable and its OnDisable
    Destroyed,  // OnDestroy has run, or was never due
};

// Behaviour attached to a SceneObject. Callbacks, as game components expect them:
// - Awake: once, when the component is created on an object that is active in the hierarchy, or when
//   its object first becomes active in the hierarchy (even if the component itself is disabled).
// - OnEnable / OnDisable: whenever the component becomes enabled-and-active or stops being so
//   (OnEnable right after Awake; OnDisable also before OnDestroy when destroyed while enabled).
// - Start: once, before the component's first FixedUpdate or Update: in the same frame when it was
//   enabled before the update phase, otherwise in the next frame.
// - Update once per frame, FixedUpdate once per fixed step, while enabled and active.
// - OnDestroy: when destroyed (only for components that were awoken).
// - OnApplicationPause(paused), OnApplicationQuit: from Runtime::Pause / Runtime::Quit.
class Component : public Object {
public:
    ~Component() override;

    SceneObject* gameObject() const { return gameObject_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, its object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; later steps run in the routine phase of each
    // frame. The routine stops when this component's object is deactivated or destroyed (disabling
    // only the component does not stop it). On an inactive object nothing starts (logged error).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Shortcuts to the same searches on gameObject() (defined in SceneObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Copy for Instantiate. The default copy-constructs the concrete type (recorded by AddComponent
    // when the type is copy-constructible); null means "cannot be cloned" and Instantiate skips the
    // component with an error line. Override for components that hold resources that must not be copied.
    virtual std::unique_ptr<Component> Clone() const;
    // After a tree is cloned, every cloned component gets the map from original to cloned objects so
    // that its raw pointers into the cloned tree can be redirected to the copies (`p = map.Remap(p)`).
    // WeakRef fields need nothing here: they are remapped before this runs. Pointers to objects outside
    // the tree keep pointing at the originals. Default: nothing to remap.
    virtual void RemapReferences(const CloneMap& map);

protected:
    Component();
    // Copies keep `enabled` and the derived type's fields; the copy gets its own id, no object and a
    // fresh lifecycle (it is awoken and started on its own).
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Asked once, just before Awake would run; returning false skips Awake and every later callback
    // (used by PersistentSingleton so that a duplicate removes itself before its own Awake runs).
    virtual bool ShouldAwake() { return true; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    ComponentStage stage_ = ComponentStage::Created;
    bool started_ = false;  // Start has run: once in a component's life, whatever its stage does later
    int routineCount_ = 0;  // routines owned by this component, so stopping them is cheap when none
    int registryIndex_ = -1;  // position in the frame loop's component list
    friend class RoutineScheduler;
};

// Optional CRTP base for components that want to say in their declaration that they clone by copy.
template <class T>
class ClonableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace platform

#include "platform/scene/SceneObject.h"
