/*
 * Keeps the board as bits in two words, f1 and f2, with a row stride of 10 whatever the board's
 * size, so that placing, testing and clearing are shifts and masks. Init has to run before lines
 * are cleared or the board is evaluated: it sets aligns, the masks and divisors for this size, and
 * fills the cells outside a smaller board so that shapes collide with them. A move goes through
 * PlaySingleMove, which tests, sets the bits and, on request, lets Simplify clear full lines.
 */
#include "engine/GameBoard.h"

#include <array>
#include <cassert>

#include "engine/BoardMetrics.h"
#include "engine/GameBoardAligns.h"
#include "engine/GameBoardConst.h"
#include "engine/GameGlobal.h"
#include "engine/PatternManager.h"
#include "engine/PopcountDispatch.h"

namespace GameBrixoCore {

namespace {

// A shape placed at (row, column) lies inside the 10 x 10 frame: a shape past the right edge would wrap
// into the next row instead of meeting the filled cells outside a smaller board.
[[maybe_unused]] bool InFrame(const Pattern& pattern, int row, int column) {
    return row >= 0 && column >= 0 && row + pattern.y <= 10 && column + pattern.x <= 10;
}

// The boundary count and the evaluation, each built for processors with POPCNT and for the baseline.
QUELLIX_ALWAYS_INLINE double CompactOf(const GameBoard& b) {
    return b.aligns->CompactOf(BoardMetrics::Boundaries(b.f1, b.f2, *b.aligns));
}
QUELLIX_WITH_POPCNT double CompactWithPopcnt(const GameBoard& b) { return CompactOf(b); }
QUELLIX_PLAIN_COPY double CompactPlain(const GameBoard& b) { return CompactOf(b); }

QUELLIX_ALWAYS_INLINE double EvaluationOf(const GameBoard& b) {
    const GameBoardAligns& a = *b.aligns;
    double squareTerm = 0;
    // With a weight of 0 the probe is dropped at compile time, and its scan over the board is
    // never paid for.
    if constexpr (GameGlobal::W_X > 0) squareTerm = GameGlobal::W_X * (b.CanPut(PatternManager::X) ? 1 : 0);
    double largeTerm = 0;
    if constexpr (GameGlobal::W_OVH > 0)
        largeTerm = GameGlobal::W_OVH * (int{b.CanPut(PatternManager::O)} + int{b.CanPut(PatternManager::H)} +
                                         int{b.CanPut(PatternManager::V)});
    // The inner mask takes out the filled cells outside a smaller board, which would otherwise
    // count towards the line fill.
    return BoardMetrics::Evaluation(b.size, b.BitCount(),
                                    BoardMetrics::SquaredLineFill(b.f1 & a.inner.f1, b.f2 & a.inner.f2),
                                    BoardMetrics::Boundaries(b.f1, b.f2, a), a, squareTerm, largeTerm);
}
QUELLIX_WITH_POPCNT double EvaluateWithPopcnt(const GameBoard& b) { return EvaluationOf(b); }
QUELLIX_PLAIN_COPY double EvaluatePlain(const GameBoard& b) { return EvaluationOf(b); }

}  // namespace

// At size 8 this fills columns 8 and 9 of all ten rows, then rows 8 and 9 in columns 0 to 7, 36
// cells in all. At size 10 there is nothing to fill.
void GameBoard::Init() {
    aligns = &GameBoardAligns::For(size);
    if (size <= 9) {
        for (int row = 0; row < 10; ++row)
            for (int column = size; column < 10; ++column) SetPosition(row, column);
        for (int row = size; row < 10; ++row)
            for (int column = 0; column < size; ++column) SetPosition(row, column);
    }
}

bool GameBoard::CheckPosition(int row, int column) const {
    const GameBoard dot = Cell(row, column);
    return In(dot);
}

// Refuses a filled cell without changing anything. A newly filled one adds a point, but full lines
// stay until Simplify runs.
bool GameBoard::SetPosition(int row, int column) {
    const GameBoard dot = Cell(row, column);
    if (In(dot)) return false;
    Oreq(dot);
    score = GameGlobal::AddScore(score, 1);
    return true;
}

bool GameBoard::FreePosition(int row, int column) {
    GameBoard dot = Cell(row, column);
    if (!In(dot)) return false;
    // The inverted dot has every bit set except this cell's, so the AND clears just that one; the
    // score is left alone.
    dot.Noteq();
    Andeq(dot);
    return true;
}

bool GameBoard::Free(const Pattern& pattern, int row, int column) const {
    assert(InFrame(pattern, row, column));
    GameBoard shape = pattern.NewGameBoard();
    // Moves the shape from the top-left corner to its place: (2, 3) is a shift by 23.
    shape.Rshifteq(row * 10 + column);
    return (f1 & shape.f1) == 0 && (f2 & shape.f2) == 0;
}

// Tries each position until one fits. A shape larger than the board makes a loop bound negative,
// so nothing is tried and the answer is false.
bool GameBoard::CanPut(const Pattern& pattern) const {
    for (int row = 0; row <= size - pattern.y; ++row)
        for (int column = 0; column <= size - pattern.x; ++column)
            if (Free(pattern, row, column)) return true;
    return false;
}

// True as soon as one shape fits; an empty span gives false.
bool GameBoard::CanPut(std::span<const Pattern> patterns) const {
    for (const Pattern& p : patterns)
        if (CanPut(p)) return true;
    return false;
}

bool GameBoard::PlaySingleMove(char16_t patternCharacter, int row, int column, bool isSimplify) {
    return PlaySingleMove(PatternManager::GetPattern(patternCharacter), row, column, isSimplify);
}

bool GameBoard::PlaySingleMove(const Pattern& pattern, int row, int column, bool isSimplify) {
    assert(InFrame(pattern, row, column));
    // Cleared before the collision test, so a refused move leaves points at 0 and the rest of the
    // board as it was.
    points = 0;
    GameBoard shape = pattern.NewGameBoard();
    shape.Rshifteq(row * 10 + column);
    if ((f1 & shape.f1) != 0 || (f2 & shape.f2) != 0) return false;
    points = pattern.w;
    Oreq(shape);
    // The line bonus goes straight into score; points keeps only the piece's own weight.
    if (isSimplify) Simplify();
    score = GameGlobal::AddScore(score, points);
    return true;
}

SimplifyIndex GameBoard::Simplify() {
    assert(aligns != nullptr && "Init gives the board its line masks");
    const GameBoardAligns& a = *aligns;
    // Rows and columns are all found before any is cleared; clearing a row first would break a
    // full column that crosses it.
    const BoardMetrics::FullLines full = BoardMetrics::FindFullLines(*this, a);
    const int n = full.rows.size() + full.columns.size();
    if (n > 0) {
        // The bonus grows faster than the number of lines: at size 10, one line gives 10, two give
        // 30 and three give 60.
        score = GameGlobal::AddScore(score, n * (n + 1) * size / 2);
        GameBoard cleared = GameBoardConst::GET_T7_ZER(size);
        for (int c : full.columns) cleared.Oreq(a.COL_ALIGNS[c]);
        for (int r : full.rows) cleared.Oreq(a.ROW_ALIGNS[r]);
        // The line masks cover only cells inside the board, so the filled surroundings of a
        // smaller board survive the clearing.
        cleared.Noteq();
        Andeq(cleared);
    }
    return SimplifyIndex(full.rows, full.columns);
}

RowColumnResult GameBoard::CheckEat() const {
    assert(aligns != nullptr);
    const BoardMetrics::FullLines full = BoardMetrics::FindFullLines(*this, *aligns);
    return RowColumnResult{full.rows, full.columns};
}

double GameBoard::Compact() const {
    assert(aligns != nullptr);
    return kHasPopcnt ? CompactWithPopcnt(*this) : CompactPlain(*this);
}

double GameBoard::Alignments() const {
    assert(aligns != nullptr);
    const GameBoardAligns& a = *aligns;
    // Squaring favours a few nearly full lines over many half-filled ones with as many cells.
    return static_cast<double>(BoardMetrics::SquaredLineFill(f1 & a.inner.f1, f2 & a.inner.f2)) / a.alignmentDivisor;
}

double GameBoard::Evaluate() const {
    assert(aligns != nullptr);
    return kHasPopcnt ? EvaluateWithPopcnt(*this) : EvaluatePlain(*this);
}

// Empties the whole frame, cells outside a smaller board included; size and aligns are kept.
void GameBoard::Reset() {
    f1 = 0;
    f2 = 0;
    score = 0;
    points = 0;
    round = 0;
}

void GameBoard::Reset(const Pattern& pattern) {
    f1 = pattern.f1;
    // The second word belongs to the class, not to one shape: each shape's own mask fits in the
    // first.
    f2 = Pattern::f2;
    score = 0;
    points = 0;
    round = 0;
}

}  // namespace GameBrixoCore
