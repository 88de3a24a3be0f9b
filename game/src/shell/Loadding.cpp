#include "game/shell/Loadding.h"

#include <algorithm>
#include <memory>

#include "game/promotion/GetAppPromotion.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace game {

namespace {
constexpr float kPreparedProgress = 0.9f;
}  // namespace

float Loadding::SlideValue(float progress) { return std::clamp(progress / kPreparedProgress, 0.0f, 1.0f); }

void Loadding::Start() { StartRoutine(LoadAsynchronously(kGameScene)); }

void Loadding::loadGame(int sceneIndex) { StartRoutine(LoadAsynchronously(sceneIndex)); }

// Ends with the loading screen itself once the scene switches; an unknown scene loads nothing. A
// promotion catalogue still being fetched is waited for (its fetch has a time-out): the scene's
// promotion components weigh the catalogue as they are created.
Routine Loadding::LoadAsynchronously(int sceneIndex) {
    if (GetAppPromotion::IsLoading()) co_await WaitUntil{[] { return !GetAppPromotion::IsLoading(); }};
    const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(sceneIndex);
    if (!operation) co_return;
    while (!operation->isDone) {
        if (Slider* slider = slide.get()) slider->SetValue(SlideValue(operation->progress));
        co_await NextFrame{};
    }
}

}  // namespace game
