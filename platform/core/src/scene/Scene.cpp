/*
 * Owns the root objects of one scene, creates objects in it and finds them by index or path.
 * CreateObject attaches the new object to its parent or to the root list first and only then
 * reports it to Lifecycle, so it already has its place in the tree by that time.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Lifecycle.h"
#include "platform/services/Log.h"

namespace platform {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string objectName, SceneObject* parent) {
    if (parent != nullptr && !parent->IsAlive()) {
        Log::Error("CreateObject: the parent of '" + objectName + "' no longer exists; it is created as a root");
        parent = nullptr;
    }
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(objectName)));
    SceneObject* object = owned.get();
    object->AttachTo(parent, this, std::move(owned));
    Lifecycle::HierarchyChanged(object);
    return object;
}

SceneObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

// The first segment picks the root. Several living roots may share that name: "a/b" is then tried
// under each in order until one of them has a living child b.
SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (!root->IsAlive() || root->name != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace platform
