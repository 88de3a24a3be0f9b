#pragma once
#include "engine/Move.h"

namespace GameBrixoCore {

// Replays a found move to check that it leads to the board it claims.
struct ValidateMove {
    static bool IsvalidMove(const GameBoard& initedFiled, const Move& move);
};

}  // namespace GameBrixoCore
