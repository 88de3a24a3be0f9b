/*
 * Waits one frame after Start, then starts play through the current driver, or does nothing
 * without one.
 */
#include "app/PlayOnOpen.h"

#include "game/gameflow/GameController.h"
#include "platform/routine/RoutineWaits.h"

using namespace platform;

void PlayOnOpen::Start() { StartRoutine(PlayNextFrame()); }

Routine PlayOnOpen::PlayNextFrame() {
    co_await NextFrame{};
    if (GameController* game = GameController::GameControllerIns.get()) game->StartPlayGame();
}
