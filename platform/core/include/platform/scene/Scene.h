#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

// A loaded scene: its root objects in order. Built in code by the builder registered with
// SceneManager::Register.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    // A new active object: a root of this scene, or a child of `parent` (which must be in this scene).
    SceneObject* CreateObject(std::string objectName, SceneObject* parent = nullptr);
    int rootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject* GetRoot(int index) const;
    // A root by name, or a path from a root ("Canvas/Panel"); destroyed objects skipped.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Lifecycle;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace platform
