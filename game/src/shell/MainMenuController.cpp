/*
 * Two entry points that leave the menu for a game scene, each given by a constant.
 */
#include "game/shell/MainMenuController.h"

#include "platform/scene/SceneManager.h"

using namespace platform;

namespace game {

void MainMenuController::LoadQuellixGame() { SceneManager::LoadScene(kQuellixGame); }

void MainMenuController::LoadBrixoGame() { SceneManager::LoadScene(kBrixoGame); }

}  // namespace game
