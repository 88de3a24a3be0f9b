#include "game/playfield/BoardReveal.h"

#include "game/playfield/SquareController.h"
#include "platform/routine/RoutineWaits.h"

using namespace platform;

namespace game {

void BoardReveal::Start() { StartRoutine(RevealWhenBuilt()); }

Routine BoardReveal::RevealWhenBuilt() {
    // The board builds itself before its first frame; wait one frame so that has happened whatever
    // order the scene's components start in.
    co_await NextFrame{};
    if (SquareController* board = SquareController::SquareControllerIns.get()) board->StartInitAniSquare();
}

}  // namespace game
