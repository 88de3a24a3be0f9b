#pragma once
#include "engine/GameBoard.h"

namespace GameBrixoCore {

struct GameBoardConst {
    // A board whose only filled cell is cell 0.
    static constexpr GameBoard GET_T7_DOT(int32_t size) { return GameBoard(0x8000000000000000ULL, 0, size); }
    static constexpr GameBoard GET_T7_ZER(int32_t size) { return GameBoard(size); }
};

}  // namespace GameBrixoCore
