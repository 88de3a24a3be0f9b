#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/Move.h"
#include "engine/PatternManager.h"
#include "engine/SingleMove.h"

namespace GameBrixoCore {

// Finds placements judged by GameBoard::Evaluate. Every placement is tried on a copy; the board given
// is never changed. One thread at a time: it counts its evaluations in nevals.
class SearchMove {
public:
    uint32_t nevals = 0;
    int32_t depth = 0;

    // Remembers the single-piece scans of this board from now on: a search that starts from it again
    // reuses them (and still counts their evaluations, as if it had made them).
    void Anchor(const GameBoard& board);

    SingleMove EvaluateSingleMove(const GameBoard& f, char16_t piece);
    Move Search_move(const Move& move);
    static std::array<Move, 6> GenerateFullMoves(const GameBoard& field, const PieceSet& pieces);
    Move SearchBestMove(const GameBoard& field, const PieceSet& pieces);

    Move RecSearch(const GameBoard& f, Move move, Move best, uint32_t& evals);
    SingleMove SearchBestSingleMove(const GameBoard& field, std::span<const char16_t> pieces);
    Move SearchBestMoveGreedily(const GameBoard& field, const PieceSet& pieces);

private:
    struct Scan {
        bool valid = false;
        uint32_t evals = 0;
        SingleMove best;
    };
    bool anchored_ = false;
    GameBoard anchor_;
    std::array<Scan, PatternTable::count> anchorScans_{};
};

}  // namespace GameBrixoCore
