#pragma once
#include <array>

#include "engine/GameBoard.h"
#include "engine/Position.h"

namespace GameBrixoCore {

using PieceSet = std::array<char16_t, 3>;

// Three pieces placed in order: where each went and how good the board after them is.
struct Move {
    double eval = 0;
    PieceSet pieceCharaters{};
    std::array<Position, 3> piecePositions{};
    GameBoard gameBoard;

    Move() = default;
    Move(const PieceSet& p, int i0, int i1, int i2, const GameBoard& f)
        : pieceCharaters{p[i0], p[i1], p[i2]}, gameBoard(f) {}

    Move Clone() const { return *this; }
};

}  // namespace GameBrixoCore
