/*
 * Runs a routine from Start that waits showSeconds without blocking the frames, then loads
 * nextScene.
 */
#include "app/LoadingScreen.h"

#include "platform/scene/SceneManager.h"
#include "platform/routine/RoutineWaits.h"

using namespace platform;

void LoadingScreen::Start() { StartRoutine(OpenGame()); }

Routine LoadingScreen::OpenGame() {
    co_await WaitForSeconds{showSeconds};
    SceneManager::LoadScene(nextScene);
}
