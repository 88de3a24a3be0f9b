#pragma once

namespace platform {

// Progress of an asynchronous scene load (SceneManager::LoadSceneAsync). Read it every frame;
// progress climbs to 0.9 while the load is prepared, then, once allowSceneActivation is true, the scene
// is switched at a frame end and progress becomes 1 with isDone.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

}  // namespace platform
