#pragma once
#include <cstdint>

#include "engine/GameBoard.h"
#include "engine/Pattern.h"
#include "engine/SingleMove.h"

namespace GameBrixoCore {

// The best placement of one piece on a board: every position in scan order (rows, then columns) is
// played on a copy with its full lines cleared and evaluated; the first strictly best one wins.
//
// The base board is the same for every position, so its row and column counts are taken once and each
// placement's squared line filling follows from the piece's own row and column profile with a few
// multiply-adds. Only a placement that completes a line is played out in full. The result is the same
// number, to the last bit, as playing and evaluating every copy.
class PlacementScan {
public:
    static SingleMove Best(const GameBoard& f, const Pattern& pattern, char16_t piece, uint32_t& nevals);
    // The plain way: play every position on a copy and evaluate it. Best must agree with it exactly.
    static SingleMove PlayEach(const GameBoard& f, const Pattern& pattern, char16_t piece, uint32_t& nevals);
};

}  // namespace GameBrixoCore
