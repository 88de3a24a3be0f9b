/*
 * Chooses where to place a set of three pieces on a board, a higher eval being better.
 * SearchBestMove plays each distinct order of the set through Search_move, which places one piece
 * at a time on the board left by the one before, while SearchBestMoveGreedily lets the
 * best-scoring remaining piece go next. Both reach PlacementScan through EvaluateSingleMove, which
 * reuses results for the anchored board. RecSearch instead walks through every placement of one
 * fixed order. The searches change anchorScans_, nevals and depth without a lock, so one object
 * must not search on two threads at once.
 */
#include "engine/SearchMove.h"

#include "engine/GameGlobal.h"
#include "engine/PatternManager.h"
#include "engine/PlacementScan.h"

namespace GameBrixoCore {

namespace {

constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

}  // namespace

void SearchMove::Anchor(const GameBoard& board) {
    anchored_ = true;
    anchor_ = board;
    // Results stored for the previous board must not be served for the new one; best and evals may
    // stay stale because they are read only while valid is set.
    for (Scan& scan : anchorScans_) scan.valid = false;
}

SingleMove SearchMove::EvaluateSingleMove(const GameBoard& f, char16_t piece) {
    const Pattern& pattern = PatternManager::GetPattern(piece);
    // Boards other than the anchor, such as those after a first placement, are scanned afresh and
    // never stored.
    if (!anchored_ || !(f == anchor_)) return PlacementScan::Best(f, pattern, piece, nevals);
    Scan& scan = anchorScans_[PatternManager::PAT.IndexOf(piece)];
    if (!scan.valid) {
        const uint32_t before = nevals;
        scan.best = PlacementScan::Best(f, pattern, piece, nevals);
        scan.evals = nevals - before;
        scan.valid = true;
    } else {
        // A reused scan still adds its evaluation count, so nevals comes out the same as if the
        // scan had been repeated.
        nevals += scan.evals;
    }
    return scan.best;
}

Move SearchMove::Search_move(const Move& move) {
    const SingleMove s1 = EvaluateSingleMove(move.gameBoard, move.pieceCharaters[0]);
    const SingleMove s2 = EvaluateSingleMove(s1.gameBoard, move.pieceCharaters[1]);
    const SingleMove s3 = EvaluateSingleMove(s2.gameBoard, move.pieceCharaters[2]);
    Move result = move;
    result.gameBoard = s3.gameBoard;
    result.eval = s3.eval;
    result.piecePositions = {Position(s1.row, s1.column), Position(s2.row, s2.column), Position(s3.row, s3.column)};
    return result;
}

std::array<Move, 6> SearchMove::GenerateFullMoves(const GameBoard& field, const PieceSet& pieces) {
    std::array<Move, 6> moves;
    for (int i = 0; i < 6; ++i) moves[i] = Move(pieces, kOrders[i][0], kOrders[i][1], kOrders[i][2], field);
    return moves;
}

Move SearchMove::SearchBestMove(const GameBoard& field, const PieceSet& pieces) {
    // Every order's first scan starts from this board: orders with the same first piece share it.
    if (!anchored_ || !(field == anchor_)) Anchor(field);
    const std::array<Move, 6> orders = GenerateFullMoves(field, pieces);
    // A set with a repeated piece has fewer distinct sequences: search each only once.
    bool distinct[6] = {true, true, true, true, true, true};
    // For pieces a, a, b the orders read aab, aba, aab, aba, baa, baa, so only indices 0, 1 and 4
    // are searched.
    for (int i = 1; i < 6; ++i)
        for (int j = 0; j < i && distinct[i]; ++j)
            if (orders[i].pieceCharaters == orders[j].pieceCharaters) distinct[i] = false;

    const uint32_t before = nevals;
    std::array<Move, 6> results;
    for (int i = 0; i < 6; ++i)
        if (distinct[i]) results[i] = Search_move(orders[i]);
    // Only this call's share is added, since nevals keeps running across calls. Relaxed order is
    // enough for a plain counter.
    GameGlobal::EvalCount.fetch_add(nevals - before, std::memory_order_relaxed);

    Move best;
    bool taken = false;
    for (int j = 0; j < 6; ++j) {
        // Skipped orders hold a default Move in results, which must not compete. The taken flag
        // lets the first real result win whatever its eval is.
        if (!distinct[j]) continue;
        // Ties go to the earlier order, so the pieces' given order wins unless beaten.
        if (!taken || results[j].eval > best.eval) {
            best = results[j];
            taken = true;
        }
    }
    return best;
}

// Depth-first search over the pieces from index depth to 2. It expects depth to be 0 at the outer
// call and restores it after each recursion. The best move so far is passed down by value and
// handed back, and it comes back unchanged if nothing scores strictly higher.
Move SearchMove::RecSearch(const GameBoard& f, Move move, Move best, uint32_t& evals) {
    const Pattern& pattern = PatternManager::GetPattern(move.pieceCharaters[depth]);
    // The upper bound is inclusive: with size 10 and pattern.y 3, the rows tried are 0 to 7.
    for (int row = 0; row <= f.size - pattern.y; ++row) {
        for (int column = 0; column <= f.size - pattern.x; ++column) {
            move.piecePositions[depth] = Position(row, column);
            GameBoard played = f;
            if (!played.PlaySingleMove(pattern, row, column, true)) continue;
            if (depth < 2) {
                ++depth;
                best = RecSearch(played, move, best, evals);
                --depth;
            } else {
                ++evals;
                move.eval = played.Evaluate();
                if (move.eval > best.eval) {
                    best = move;
                    best.gameBoard = played;
                }
            }
        }
    }
    return best;
}

SingleMove SearchMove::SearchBestSingleMove(const GameBoard& field, std::span<const char16_t> pieces) {
    if (pieces.empty()) return SingleMove(field, 0);
    SingleMove best = EvaluateSingleMove(field, pieces[0]);
    for (size_t i = 1; i < pieces.size(); ++i) {
        SingleMove candidate = EvaluateSingleMove(field, pieces[i]);
        if (candidate.eval > best.eval) best = candidate;
    }
    return best;
}

Move SearchMove::SearchBestMoveGreedily(const GameBoard& field, const PieceSet& pieces) {
    PieceSet remaining = pieces;
    size_t left = remaining.size();
    Move result;
    GameBoard current = field;
    // The first `left` entries of remaining are the pieces still to place, and k is the playing
    // order. The eval of the last placement is the one that stays in the result.
    for (int k = 0; left > 0; ++k) {
        const SingleMove s = SearchBestSingleMove(current, std::span<const char16_t>(remaining.data(), left));
        result.eval = s.eval;
        current = s.gameBoard;
        result.pieceCharaters[k] = s.patternCharacter;
        result.piecePositions[k] = Position(s.row, s.column);
        for (size_t i = 0; i < left; ++i)
            if (remaining[i] == s.patternCharacter) {
                // Closes the gap and removes one copy only: taking a from a, b, a leaves b, a.
                for (size_t j = i + 1; j < left; ++j) remaining[j - 1] = remaining[j];
                --left;
                break;
            }
    }
    result.gameBoard = current;
    return result;
}

}  // namespace GameBrixoCore
