#pragma once
#include <vector>

namespace platform {

class Object;
class Component;
class SceneObject;

// The bookkeeping behind the component callbacks: which components exist (in creation order, the order
// of Update), which are due a Start, which objects wait to be destroyed, and the transitions that call
// Awake / OnEnable / OnDisable / OnDestroy. Used by SceneObject, Component and the frame loop.
class Lifecycle {
public:
    // Component attached to an object: registers it and brings it to its object's state.
    static void Attach(Component* component);
    // Runs the callbacks that take a component to the state its flags and its object ask for.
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

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunDueDelayedDestroys();
    static void CallPause(bool paused);  // every active and enabled component
    static void CallQuit();

    static void Reset();  // forgets pending starts and delayed destroys (objects are gone by then)
    static int ComponentCount();

private:
    static void UpdateActiveFlags(SceneObject* object, bool parentActive);
    static void RefreshTree(SceneObject* object);
    static void MarkTree(SceneObject* object);
    static void MarkComponent(Component* component);
    static void DisableTree(SceneObject* object);
    static void DestroyCallbacks(SceneObject* object);
    static void ForgetTree(SceneObject* object);
    static void FinishObject(SceneObject* object);
    static void FinishComponent(Component* component);
    static void Forget(Component* component);
    static void Compact();
};

}  // namespace platform
