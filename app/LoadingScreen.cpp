#include "LoadingScreen.h"

#include "platform/SceneManager.h"
#include "platform/WaitForSeconds.h"

using namespace platform;

void LoadingScreen::Start() { StartRoutine(OpenGame()); }

Routine LoadingScreen::OpenGame() {
    co_await WaitForSeconds{showSeconds};
    SceneManager::LoadScene(nextScene);
}
