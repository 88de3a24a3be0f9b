#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {

class CloneSession;
class Scene;

// A node of a scene: name, active flag, parent and ordered children, a 2D transform and components.
// Objects are owned by their scene (roots) or their parent (children); everything else holds plain
// pointers or, where it may outlive the object, a WeakRef. The tree belongs to the main thread: a debug
// build aborts when an object is created, destroyed, reparented or (de)activated, or a component added,
// from another thread (see MainThread::Require).
//
// Transform: localPosition, localScale and localEulerAngles (degrees; z turns on the canvas plane) are
// relative to the parent. The world transform applies, from the object up to the root, its scale, then
// its z rotation, then its position: world = parent(local position + rotate(z, scale * point)).
class SceneObject : public Object {
public:
    ~SceneObject() override;

    std::string name;
    Vector3 localPosition;
    Vector3 localScale = Vector3::one();
    Vector3 localEulerAngles;

    // --- activation ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // --- hierarchy ---
    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // Null parent: becomes a root of its scene. With worldPositionStays the world position, z rotation
    // and (approximately, as the product of scales) the world scale are kept; otherwise the local ones.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;  // null outside 0..childCount-1
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by relative path of names ("Child/Grandchild"); inactive ones included, destroyed
    // ones skipped. Null when there is none.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject* ancestor) const;  // true for itself as well
    SceneObject* root();
    // Keeps this object's tree (its root's tree, when called on a child) loaded across scene loads.
    void DontDestroyOnLoad();
    // Makes this object's tree (its root's tree, when called on a child) a root tree of that scene.
    void MoveToScene(Scene& target);

    // --- transform ---
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 lossyScale() const;  // product of the local scales up to the root
    float worldRotationZ() const;  // sum of the z angles up to the root, degrees
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // --- components ---
    // Creates the component; Awake and OnEnable run at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // this object first, then depth-first
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;  // appends
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A new object named `name`: under `parent` (in the parent's scene), or a root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    // Cloning (used by Instantiate): every object of the tree is copied with its name, active flag and
    // local transform; every component through Component::Clone. Then the WeakRefs the copies hold that
    // point into the tree are pointed at the copies (see CloneSession), and RemapReferences runs on each
    // copy for what a WeakRef does not cover. The copies are awoken only once the whole tree is built
    // and attached.
    SceneObject* CloneTree(SceneObject* newParent, CloneMap& map) const;

private:
    friend class Scene;
    friend class Lifecycle;
    friend class SceneManager;
    explicit SceneObject(std::string objectName);

    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    static std::unique_ptr<Component> CopyAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }
    bool destroyed() const { return !IsAlive(); }
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    std::unique_ptr<SceneObject> Detach();
    void AttachTo(SceneObject* newParent, Scene* newScene, std::unique_ptr<SceneObject> self);
    void SetSceneRecursive(Scene* newScene);
    std::unique_ptr<SceneObject> CloneDetached(CloneMap& map, CloneSession& session) const;

    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // cached: activeSelf of this object and all its ancestors
};

// ---- templates ----

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    if constexpr (std::is_copy_constructible_v<T>) {
        static_cast<Component*>(component)->cloner_ = &SceneObject::CopyAs<T>;
    }
    AttachComponent(std::move(owned));
    return component;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (destroyed() || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed() || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>();
}

}  // namespace platform

#include "platform/scene/CloneMap.h"

namespace platform {

template <class T>
T* Object::Instantiate(const T* original, SceneObject* parent) requires(!std::is_base_of_v<SceneObject, T>) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate clones scene objects and components");
    if (original == nullptr || original->gameObject() == nullptr || !original->IsAlive()) return nullptr;
    CloneMap map;
    SceneObject* copy = original->gameObject()->CloneTree(parent, map);
    return copy != nullptr ? map.Remap(const_cast<T*>(original)) : nullptr;
}

}  // namespace platform
