#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "Move.h"
#include "SingleMove.h"

namespace GameBrixoCore {

// Finds placements judged by GameBoard::Evaluate. Every placement is tried on a copy; the board given
// is never changed. One thread at a time: it counts its evaluations in nevals.
class SearchMove {
public:
    uint32_t nevals = 0;
    int32_t depth = 0;

    SingleMove EvaluateSingleMove(const GameBoard& f, char16_t piece);
    Move Search_move(const Move& move);
    static std::array<Move, 6> GenerateFullMoves(const GameBoard& field, const PieceSet& pieces);
    Move SearchBestMove(const GameBoard& field, const PieceSet& pieces);

    Move RecSearch(const GameBoard& f, Move move, Move best, uint32_t& evals);
    SingleMove SearchBestSingleMove(const GameBoard& field, std::span<const char16_t> pieces);
    Move SearchBestMoveGreedily(const GameBoard& field, const PieceSet& pieces);
};

}  // namespace GameBrixoCore
