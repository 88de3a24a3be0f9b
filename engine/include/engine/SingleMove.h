#pragma once
#include <cstdint>

#include "engine/GameBoard.h"

namespace GameBrixoCore {

// The best placement found for one piece, and the board after it.
struct SingleMove {
    char16_t patternCharacter = 0;
    int32_t row = 0;
    int32_t column = 0;
    double eval = 0;
    GameBoard gameBoard;

    SingleMove() = default;
    SingleMove(const GameBoard& field, char16_t c) : patternCharacter(c), gameBoard(field) {}
};

}  // namespace GameBrixoCore
