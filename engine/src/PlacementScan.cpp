#include "engine/PlacementScan.h"

#include <bit>
#include <cassert>

#include "engine/BoardMetrics.h"
#include "engine/PopcountDispatch.h"

namespace GameBrixoCore {

namespace {

// Filled cells per row (or column) of a window of the base board against the piece's profile.
struct LineProfile {
    int dot[10] = {};  // sum over the piece's lines of (base count) x (piece count)
    bool completes[10] = {};  // some line of the piece's span would become full
};

LineProfile Profile(const int* base, const int* piece, int span, int offsets, int size) {
    assert(span >= 1 && span <= 5 && offsets >= 0 && offsets + span <= 10);
    LineProfile profile;
    for (int o = 0; o <= offsets; ++o)
        for (int i = 0; i < span; ++i) {
            profile.dot[o] += base[o + i] * piece[i];
            if (base[o + i] + piece[i] == size) profile.completes[o] = true;
        }
    return profile;
}

// Takes the placement when it is strictly better than the best so far, so the first one in scan order
// wins a tie. The board is only made for a placement that is taken.
template <typename MakeBoard>
void TakeIfBetter(SingleMove& best, int row, int column, double eval, MakeBoard makeBoard) {
    if (!(eval > best.eval)) return;
    best.row = row;
    best.column = column;
    best.eval = eval;
    best.gameBoard = makeBoard();
}

}  // namespace

SingleMove PlacementScan::PlayEach(const GameBoard& f, const Pattern& pattern, char16_t piece, uint32_t& nevals) {
    SingleMove result(f, piece);
    for (int row = 0; row <= f.size - pattern.y; ++row)
        for (int column = 0; column <= f.size - pattern.x; ++column) {
            GameBoard played = f;
            if (!played.PlaySingleMove(pattern, row, column, true)) continue;
            ++nevals;
            TakeIfBetter(result, row, column, played.Evaluate(), [&] { return played; });
        }
    return result;
}

namespace {

// The scan, built for processors with POPCNT and for the baseline.
QUELLIX_ALWAYS_INLINE SingleMove BestOf(const GameBoard& f, const Pattern& pattern, char16_t piece, uint32_t& nevals) {
    static_assert(GameGlobal::W_X == 0 && GameGlobal::W_OVH == 0,
                  "the probe terms need every played board: use PlayEach");
    const int lastRow = f.size - pattern.y;
    const int lastColumn = f.size - pattern.x;
    if (lastRow < 0 || lastColumn < 0) return SingleMove(f, piece);
    const GameBoardAligns& a = *f.aligns;
    // Lines that are full already would be cleared by every placement: play each one out.
    if (!BoardMetrics::FindFullLines(f, a).empty()) return PlacementScan::PlayEach(f, pattern, piece, nevals);

    const uint64_t in1 = f.f1 & a.inner.f1;
    const uint64_t in2 = f.f2 & a.inner.f2;
    const uint64_t counts = BoardMetrics::LineCounts(in1, in2);
    int rowCount[10], columnCount[10];
    for (int i = 0; i < 10; ++i) {
        rowCount[i] = std::popcount(BoardMetrics::RowField(in1, in2, i));
        columnCount[i] = BoardMetrics::ColumnCount(counts, i);
    }
    const int32_t baseFill = static_cast<int32_t>(BoardMetrics::SquaredLineFill(in1, in2));

    int pieceRows[5] = {}, pieceColumns[5] = {};
    int pieceFill = 0;
    for (int i = 0; i < pattern.y; ++i) {
        const uint32_t field = BoardMetrics::RowField(pattern.f1, 0, i);
        pieceRows[i] = std::popcount(field);
        for (int j = 0; j < pattern.x; ++j) pieceColumns[j] += static_cast<int>((field >> (9 - j)) & 1u);
    }
    for (int i = 0; i < pattern.y; ++i) pieceFill += pieceRows[i] * pieceRows[i];
    for (int j = 0; j < pattern.x; ++j) pieceFill += pieceColumns[j] * pieceColumns[j];

    const LineProfile rows = Profile(rowCount, pieceRows, pattern.y, lastRow, f.size);
    const LineProfile columns = Profile(columnCount, pieceColumns, pattern.x, lastColumn, f.size);
    const int32_t bitCount = f.BitCount() + pattern.w;

    SingleMove result(f, piece);
    for (int row = 0; row <= lastRow; ++row) {
        GameBoard shape = pattern.NewGameBoard();
        shape.Rshifteq(row * 10);
        for (int column = 0; column <= lastColumn; ++column, shape.Rshifteq(1)) {
            if ((f.f1 & shape.f1) | (f.f2 & shape.f2)) continue;
            ++nevals;
            if (rows.completes[row] || columns.completes[column]) {
                GameBoard played = f;
                played.PlaySingleMove(pattern, row, column, true);
                TakeIfBetter(result, row, column, played.Evaluate(), [&] { return played; });
                continue;
            }
            const uint64_t n1 = f.f1 | shape.f1;
            const uint64_t n2 = f.f2 | shape.f2;
            // (c + p)^2 - c^2 = 2cp + p^2 over the piece's rows and columns.
            const uint32_t fill =
                static_cast<uint32_t>(baseFill + pieceFill + 2 * (rows.dot[row] + columns.dot[column]));
            const double eval =
                BoardMetrics::Evaluation(f.size, bitCount, fill, BoardMetrics::Boundaries(n1, n2, a), a, 0.0, 0.0);
            TakeIfBetter(result, row, column, eval, [&] {
                GameBoard played = f;
                played.f1 = n1;
                played.f2 = n2;
                played.points = pattern.w;
                played.score = GameGlobal::AddScore(f.score, pattern.w);
                return played;
            });
        }
    }
    return result;
}

QUELLIX_WITH_POPCNT SingleMove BestWithPopcnt(const GameBoard& f, const Pattern& pattern, char16_t piece,
                                              uint32_t& nevals) {
    return BestOf(f, pattern, piece, nevals);
}
QUELLIX_PLAIN_COPY SingleMove BestPlain(const GameBoard& f, const Pattern& pattern, char16_t piece, uint32_t& nevals) {
    return BestOf(f, pattern, piece, nevals);
}

}  // namespace

SingleMove PlacementScan::Best(const GameBoard& f, const Pattern& pattern, char16_t piece, uint32_t& nevals) {
    return kHasPopcnt ? BestWithPopcnt(f, pattern, piece, nevals) : BestPlain(f, pattern, piece, nevals);
}

}  // namespace GameBrixoCore
