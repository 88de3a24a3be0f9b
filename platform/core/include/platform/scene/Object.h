#pragma once
#include <cstdint>
#include <type_traits>

namespace platform {

class SceneObject;
class Component;

// Base of everything that lives in a scene (SceneObject, Component). Each object gets an instance id
// that is never reused while the program runs; the id stays registered as alive from construction until
// the object is destroyed (Destroy unregisters it at once, even though the memory is freed later).
// `WeakRef<T>` uses the registry to answer "does it still exist". Main thread only.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;  // a copy (see Component's clone support) gets a fresh id instead
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    // False from the moment Destroy is called on this object (or on an object that owns it).
    bool IsAlive() const { return IsAlive(instanceId_); }

    static bool IsAlive(uint64_t instanceId);
    static Object* FindById(uint64_t instanceId);  // null once destroyed
    static int LiveCount();  // objects registered as alive

    // Destroys an object: a SceneObject with its whole subtree, or one Component. The object reads as
    // gone (WeakRef null, skipped by searches and callbacks) at once; its OnDisable/OnDestroy run and its
    // memory is freed at the end of the current frame phase (between frames: at the end of the first
    // phase of the next frame). With a delay, destruction starts once that much game time has passed.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // A copy of a SceneObject tree (or of the tree of a component's object), placed under `parent`
    // (null: a root of the active scene) with its local transform kept. See SceneObject::Clone rules.
    static SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
    // The same for a component: clones the component's object tree and returns the matching component
    // of the copy (defined in SceneObject.h).
    template <class T>
    static T* Instantiate(const T* original,
                          SceneObject* parent = nullptr) requires(!std::is_base_of_v<SceneObject, T>);

protected:
    Object();
    // Copies get their own id: a clone is a different object.
    struct CopyTag {};
    explicit Object(CopyTag) : Object() {}
    void Unregister();  // marks the object gone for every WeakRef (idempotent)

private:
    uint64_t instanceId_ = 0;
};

// Free forms, so game code reads `Destroy(obj)` / `Instantiate(prefab, parent)` anywhere.
inline void Destroy(Object* object, float delaySeconds = 0.0f) { Object::Destroy(object, delaySeconds); }
inline SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr) {
    return Object::Instantiate(original, parent);
}
template <class T>
T* Instantiate(const T* original, SceneObject* parent = nullptr) requires(!std::is_base_of_v<SceneObject, T>) {
    return Object::Instantiate<T>(original, parent);
}

}  // namespace platform
