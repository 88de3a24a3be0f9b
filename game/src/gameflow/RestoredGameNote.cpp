#include "game/gameflow/RestoredGameNote.h"

#include <string>

#include "game/gameflow/ScoreManager.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/SquareController.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {

int FilledCells(const SquareController& board) {
    int filled = 0;
    for (int r = 0; r < SquareController::MaxSquare; ++r)
        for (int c = 0; c < SquareController::MaxSquare; ++c)
            if (const OneSquare* cell = board.MatrixSquare[size_t(r)][size_t(c)]; cell != nullptr && cell->IsBlock)
                ++filled;
    return filled;
}

}  // namespace

// Every component has started before the first Update: the cells and the score text hold what the board
// and the score restored as they started, and keep it until the player plays.
void RestoredGameNote::Update() {
    if (said_) return;
    said_ = true;
    const SquareController* board = SquareController::SquareControllerIns.get();
    const ScoreManager* score = ScoreManager::ScoreManagerIns.get();
    const Text* shown = score != nullptr ? score->ScoreTx.get() : nullptr;
    if (board == nullptr || shown == nullptr) return;
    Log::Info("Game: first frame shows " + std::to_string(FilledCells(*board)) + " filled cells, score " + shown->text);
}

}  // namespace game
