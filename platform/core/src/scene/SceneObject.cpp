/*
 * Implements the object tree of a scene: ownership and order of children, activation, transforms
 * with rotation about z, components and deep copies. An object is owned by its parent's child list
 * or, as a root, by its scene's root list; a move takes the owning pointer out with Detach and
 * passes it to AttachTo, which sets parent_ and scene_ anew. World values are not stored but
 * worked out through the parents on each call. SetActive, SetParent and CloneTree change the tree
 * first and tell Lifecycle afterwards.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/scene/CloneSession.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

// Turns x and y and leaves z alone; positive degrees take the x axis towards the y axis, so (1, 0,
// 5) turned by 90 becomes about (0, 1, 5).
Vector3 RotateZ(const Vector3& v, float degrees) {
    if (degrees == 0.0f) return v;  // the common case stays exact
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}

// A zero scale has no inverse. Returning 0 keeps the infinity or NaN of such a division out of the
// transforms.
float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

Vector3 DivideScale(const Vector3& value, const Vector3& by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    MainThread::Require("SceneObject creation");
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string objectName, SceneObject* parent) {
    Scene& scene = parent != nullptr && parent->scene_ != nullptr ? *parent->scene_ : SceneManager::GetActiveScene();
    return scene.CreateObject(std::move(objectName), parent);
}

// ---- activation ----

void SceneObject::SetActive(bool value) {
    MainThread::Require("SceneObject::SetActive");
    // Setting the value it already has ends here, so it causes no lifecycle work.
    if (destroyed() || activeSelf_ == value) return;
    activeSelf_ = value;
    Lifecycle::HierarchyChanged(this);
}

// ---- hierarchy ----

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    // Needs parent_ or scene_ to be set: callers check this first, as an object with neither is in
    // no list.
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

// Passes ownership to the caller: if the result is dropped, the object and everything under it is
// destroyed. parent_ is cleared, but scene_ keeps its old value until AttachTo. Null when the
// object is in no list.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (parent_ == nullptr && scene_ == nullptr) return nullptr;
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// self must own this very object. It goes to the end of the list, and newScene is used only
// without a parent, since a child takes the scene of its parent.
void SceneObject::AttachTo(SceneObject* newParent, Scene* newScene, std::unique_ptr<SceneObject> self) {
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
        SetSceneRecursive(newParent->scene_);
    } else {
        newScene->roots_.push_back(std::move(self));
        SetSceneRecursive(newScene);
    }
}

// The whole subtree follows, so that each object in a tree names the same scene even after a move
// under a parent from another one.
void SceneObject::SetSceneRecursive(Scene* newScene) {
    scene_ = newScene;
    for (auto& child : children_) child->SetSceneRecursive(newScene);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    MainThread::Require("SceneObject::SetParent");
    if (destroyed() || newParent == parent_) return;
    // IsChildOf also holds for the object itself, so this refuses both itself and its own
    // descendants as the parent; either would close a cycle and cut the tree off from its scene.
    if (newParent != nullptr && (!newParent->IsAlive() || newParent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name + "' cannot be placed under '" + newParent->name + "'");
        return;
    }
    // Read before Detach, because these values depend on the old parent.
    const Vector3 worldPosition = position();
    const float worldRotation = worldRotationZ();
    const Vector3 worldScale = lossyScale();
    Scene* keptScene = scene_;
    std::unique_ptr<SceneObject> self = Detach();
    AttachTo(newParent, keptScene, std::move(self));
    if (worldPositionStays) {
        if (newParent != nullptr) {
            // Undoes the new parent's share: a world rotation of 90 under a parent turned by 30
            // leaves 60, and a world scale of 2 under a parent scale of 4 leaves 0.5. Without
            // worldPositionStays the local values stay and the object moves with its new parent.
            localEulerAngles.z = worldRotation - newParent->worldRotationZ();
            localScale = DivideScale(worldScale, newParent->lossyScale());
            localPosition = newParent->InverseTransformPoint(worldPosition);
        } else {
            localEulerAngles.z = worldRotation;
            localScale = worldScale;
            localPosition = worldPosition;
        }
    }
    Lifecycle::HierarchyChanged(this);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int SceneObject::GetSiblingIndex() const {
    if (parent_ == nullptr && scene_ == nullptr) return 0;
    // The cast only gives access to the shared list lookup; nothing is changed through it.
    const auto& siblings = const_cast<SceneObject*>(this)->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr && scene_ == nullptr) return;
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    // An index out of range goes to the nearest end instead of failing.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Rotating only the range between the two places keeps the order of the others: in A B C
        // D, moving index 0 to 2 gives B C A D, and moving index 3 to 1 gives A D B C.
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (from > to) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    if (parent_ == nullptr && scene_ == nullptr) return;
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// Goes down one level per segment and takes the first living child of that name, without turning
// back: if two children are called a and only the second has a b, "a/b" finds nothing. An empty
// path gives null, not the object itself.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->IsAlive() && child->name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

// The object counts as a child of itself, which SetParent relies on. A null ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o;
}

void SceneObject::DontDestroyOnLoad() { MoveToScene(SceneManager::DontDestroyOnLoadScene()); }

// Moves the whole tree, as only roots sit in a scene's list: called on a child, it takes the root
// and all its other descendants along. A tree that is in no scene stays where it is.
void SceneObject::MoveToScene(Scene& target) {
    SceneObject* top = root();
    if (top->scene_ == &target || top->scene_ == nullptr) return;
    std::unique_ptr<SceneObject> self = top->Detach();
    top->AttachTo(nullptr, &target, std::move(self));
}

// ---- transform ----

Vector3 SceneObject::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then position, then the same through each parent. With scale 2,
    // rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then (0, 2), then
    // (5, 2).
    const Vector3 inParent = RotateZ(Vector3::Scale(localScale, local), localEulerAngles.z) + localPosition;
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

// Takes the steps of TransformPoint in reverse, beginning at the topmost parent: (5, 2) from the
// example there becomes (0, 2), then (2, 0), then (1, 0). An axis with scale 0 cannot be recovered
// and comes back as 0.
Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(RotateZ(inParent - localPosition, -localEulerAngles.z), localScale);
}

Vector3 SceneObject::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void SceneObject::SetPosition(const Vector3& world) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

// Multiplies the scales axis by axis and leaves rotation out, so a child turned by 90 under a
// parent scaled (2, 1) still reports the 2 on its own x.
Vector3 SceneObject::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// A plain sum that is not wrapped: 300 under a parent at 100 gives 400.
float SceneObject::worldRotationZ() const {
    return parent_ != nullptr ? parent_->worldRotationZ() + localEulerAngles.z : localEulerAngles.z;
}

// ---- components ----

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    MainThread::Require("SceneObject::AddComponent");
    Component* raw = component.get();
    // The owner and the list entry are set before Lifecycle hears of the component, so that it is
    // complete by then.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Lifecycle::Attach(raw);
    return raw;
}

// ---- cloning ----

std::unique_ptr<SceneObject> SceneObject::CloneDetached(CloneMap& map, CloneSession& session) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localEulerAngles = localEulerAngles;
    copy->activeSelf_ = activeSelf_;
    // Each original is entered with its copy. Until CloneTree remaps them, references in the
    // copies may still lead to the originals.
    map.Add(this, copy.get());
    for (const auto& component : components_) {
        if (!component->IsAlive()) continue;
        std::unique_ptr<Component> clone = session.Record([&] { return component->Clone(); });
        if (clone == nullptr) {
            const Component& uncopied = *component;
            Log::Error(std::string("Instantiate: a component of type ") + typeid(uncopied).name() + " on '" + name +
                       "' cannot be copied and was left out");
            continue;
        }
        map.Add(component.get(), clone.get());
        copy->AttachComponent(std::move(clone));  // the copy is detached, so nothing is awoken yet
    }
    for (const auto& child : children_) {
        if (!child->IsAlive()) continue;
        std::unique_ptr<SceneObject> childCopy = child->CloneDetached(map, session);
        // Linked by hand rather than with AttachTo, as there is no scene to pass on yet; CloneTree
        // sets it for the whole tree at the end.
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

namespace {
void RemapTree(SceneObject* object, const CloneMap& map) {
    for (const auto& component : object->components()) component->RemapReferences(map);
    for (int i = 0; i < object->childCount(); ++i) RemapTree(object->GetChild(i), map);
}
}  // namespace

SceneObject* SceneObject::CloneTree(SceneObject* newParent, CloneMap& map) const {
    if (destroyed()) return nullptr;
    if (newParent != nullptr && !newParent->IsAlive()) {
        Log::Error("Instantiate: the parent of the copy of '" + name + "' no longer exists; the copy is a root");
        newParent = nullptr;
    }
    CloneSession session(map);
    std::unique_ptr<SceneObject> copy = CloneDetached(map, session);
    // Remapping waits until the whole tree is copied, because a component may refer to an object
    // that is copied after it. It also comes before the copy joins a scene and HierarchyChanged is
    // called.
    session.RemapAll();
    RemapTree(copy.get(), map);  // the hand-written remaps, for raw pointers
    // Taken before the move below, which leaves copy empty.
    SceneObject* raw = copy.get();
    raw->AttachTo(newParent, newParent != nullptr ? newParent->scene_ : &SceneManager::GetActiveScene(),
                  std::move(copy));
    Lifecycle::HierarchyChanged(raw);
    return raw;
}

}  // namespace platform
