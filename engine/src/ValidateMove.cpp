#include "engine/ValidateMove.h"

#include "engine/PatternManager.h"

namespace GameBrixoCore {

bool ValidateMove::IsvalidMove(const GameBoard& initedFiled, const Move& move) {
    GameBoard replay = initedFiled;
    for (int i = 0; i < 3; ++i) {
        const Position& at = move.piecePositions[i];
        // A placement that does not fit is skipped; the final comparison then fails.
        replay.PlaySingleMove(PatternManager::GetPattern(move.pieceCharaters[i]), at.row, at.column, true);
    }
    return replay.IsEqual(move.gameBoard);
}

}  // namespace GameBrixoCore
