#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Object;
class Component;
class SceneObject;
enum class ComponentStage : uint8_t;

// The bookkeeping behind the component callbacks: which components exist (in creation order, the order
// of Update), which are due a Start, which objects wait to be destroyed, and the stages of each
// component (see ComponentStage), moved on by one function, Advance, the only caller of Awake /
// OnEnable / OnDisable / OnDestroy. Used by SceneObject, Component and the frame loop.
class Lifecycle {
public:
    // Component attached to an object: registers it and brings it to its object's state.
    static void Attach(Component* component);
    // Takes a live component, step by step, to the stage its enabled flag and its object ask for.
    static void Refresh(Component* component);
    // After an object's active flag or parent changed: recomputes activeInHierarchy below it and
    // refreshes every component there, parents before children.
    static void HierarchyChanged(SceneObject* object);

    static void Destroy(Object* object);
    static void DestroyLater(Object* object, float delaySeconds);
    // OnDisable / OnDestroy of everything destroyed so far, then frees it. Repeats until nothing is left
    // (callbacks may destroy more).
    static void Flush();
    static bool HasPendingDestroys();
    static SceneObject* Instantiate(const SceneObject* original, SceneObject* parent);

    // Frame phases. The broadcasts reach the components that are Enabled when their turn comes, in
    // creation order; FixedUpdate and Update only those that have started. A component added during a
    // broadcast waits for the next one; one destroyed during it is skipped from then on.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunDueDelayedDestroys();
    static void CallPause(bool paused);
    static void CallQuit();

    static void Reset();  // forgets pending starts and delayed destroys (objects are gone by then)
    static int ComponentCount();

private:
    // One step of a component from its stage toward `target`, with that step's callback (see
    // ComponentStage). The stage is written before the callback, so that a callback that re-enters
    // (SetEnabled, SetActive, Destroy) finds the component where it is. False when there is no step
    // toward `target` from where the component is.
    static bool Advance(Component* component, ComponentStage target);
    static ComponentStage Wanted(const Component* component);
    // The rest of a destroyed component's way: OnDisable if it is enabled, then OnDestroy if it was awoken.
    static void Retire(Component* component);
    template <class Callback>
    static void Broadcast(bool startedOnly, Callback callback);
    template <class Visit>
    static void ForEachComponentInTree(SceneObject* object, Visit visit);

    static void UpdateActiveFlags(SceneObject* object, bool parentActive);
    static void RefreshTree(SceneObject* object);
    static void MarkTree(SceneObject* object);
    static void MarkComponent(Component* component);
    static void FinishObject(SceneObject* object);
    static void FinishComponent(Component* component);
    static void Forget(Component* component);
    static void Compact();
};

}  // namespace platform
