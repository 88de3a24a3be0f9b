/*
 * Registers the loading scene and three game scenes that share one builder and differ in board
 * size: the caller's, 10 or 8.
 */
#include "app/scene/SceneList.h"

#include "app/scene/GameSceneBuilder.h"
#include "app/scene/LoadingSceneBuilder.h"
#include "game/shell/MainMenuController.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace app {

using namespace game;

void SceneList::RegisterScenes(int boardSize) {
    SceneManager::Register(LoadingSceneBuilder::kBuildIndex, "Loading",
                           [](Scene& scene) { LoadingSceneBuilder::Build(scene); });
    // The size is captured by value, so the builder does not depend on this call's parameter still
    // existing when the scene is built.
    SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                           [boardSize](Scene& scene) { GameSceneBuilder::Build(scene, boardSize); });
    SceneManager::Register(kQuellixGameIndex, MainMenuController::kQuellixGame,
                           [](Scene& scene) { GameSceneBuilder::Build(scene, 10); });
    SceneManager::Register(kBrixoGameIndex, MainMenuController::kBrixoGame,
                           [](Scene& scene) { GameSceneBuilder::Build(scene, 8); });
}

}  // namespace app
