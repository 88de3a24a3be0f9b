#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"

namespace platform {

// Scenes by build index and name, built in code. A load switches scenes at the end of a frame: every
// object of the active scene is destroyed (except those kept with DontDestroyOnLoad, which live in a
// scene of their own), then the new scene's builder runs. A load requested between frames switches at
// the end of the next frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(int buildIndex, std::string name, Builder build);  // replaces an earlier one

    // False (and an error line) for a scene that is not registered.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    // Progress climbs over `asyncPreparationFrames` frames to 0.9; the switch happens at the end of the
    // first frame after that in which allowSceneActivation is true. Null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static inline int asyncPreparationFrames = 3;

    static Scene& GetActiveScene();
    static Scene& DontDestroyOnLoadScene();
    // Active scene first, then the kept objects' scene.
    static std::array<Scene*, 2> LoadedScenes();

    // The first live component of type T, in scene order, depth-first (active objects only unless
    // includeInactive).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Called by the frame loop at the end of a frame; also used by Runtime::Reset.
    static void ProcessPendingLoad();
    static void ResetScenes();
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : LoadedScenes()) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            if (T* found = scene->GetRoot(i)->template GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* scene : LoadedScenes()) {
        for (int i = 0; i < scene->rootCount(); ++i)
            scene->GetRoot(i)->template GetComponentsInChildren<T>(out, includeInactive);
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return SceneManager::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::FindObjectsOfType<T>(includeInactive);
}

}  // namespace platform
