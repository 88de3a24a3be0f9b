#pragma once
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>

#include "engine/RowColumnResult.h"
#include "engine/SimplifyIndex.h"

namespace GameBrixoCore {

class GameBoardAligns;
class Pattern;

// The engine's board: up to 100 cells in one 128-bit value (f1 high, f2 low). Cell (row, column) is
// k = row * 10 + column and lives in bit 127 - k, so shifting right by 1 moves a cell one column right
// and by 10 one row down. A board smaller than 10 keeps its outside cells permanently filled.
//
// A plain value: copying is cloning, and the line masks of its size are shared, immutable, built once
// per process. Nothing here allocates.
class GameBoard {
public:
    uint64_t f1 = 0;
    uint64_t f2 = 0;
    int32_t score = 0;  // every point the board adds stops at GameGlobal::kMaxScore (AddScore)
    int32_t points = 0;
    int32_t round = 0;
    int32_t size = 10;
    const GameBoardAligns* aligns = nullptr;

    constexpr GameBoard() = default;
    constexpr explicit GameBoard(int32_t boardSize) : size(boardSize) {}
    constexpr GameBoard(uint64_t high, uint64_t low, int32_t boardSize) : f1(high), f2(low), size(boardSize) {}

    // Takes the line masks of its size and fills the cells outside the size x size square. Throws
    // std::invalid_argument for a size outside 2..10 (GameBoardAligns::For).
    void Init();
    GameBoard Clone() const { return *this; }

    // s from 0 to 127: a shift by the width of a word or more is undefined.
    void Rshifteq(int s) {
        assert(s >= 0 && s < 128);
        if (s == 0) return;
        if (s < 64) {
            f2 = (f1 << (64 - s)) | (f2 >> s);
            f1 >>= s;
        } else {
            f2 = f1 >> (s - 64);
            f1 = 0;
        }
    }
    void Oreq(const GameBoard& b) {
        f1 |= b.f1;
        f2 |= b.f2;
    }
    void Xoreq(const GameBoard& b) {
        f1 ^= b.f1;
        f2 ^= b.f2;
    }
    void Andeq(const GameBoard& b) {
        f1 &= b.f1;
        f2 &= b.f2;
    }
    void Noteq() {
        f1 = ~f1;
        f2 = ~f2;
    }
    bool In(const GameBoard& m) const { return (f1 & m.f1) == m.f1 && (f2 & m.f2) == m.f2; }
    bool IsEqual(const GameBoard& m) const { return f1 == m.f1 && f2 == m.f2; }

    static int32_t NumberOfSetBits(uint64_t v) { return std::popcount(v); }
    int32_t BitCount() const { return std::popcount(f1) + std::popcount(f2); }

    bool CheckPosition(int row, int column) const;
    bool SetPosition(int row, int column);
    bool FreePosition(int row, int column);

    bool Free(const Pattern& pattern, int row, int column) const;
    bool CanPut(const Pattern& pattern) const;
    bool CanPut(std::span<const Pattern> patterns) const;

    bool PlaySingleMove(char16_t patternCharacter, int row, int column, bool isSimplify);
    bool PlaySingleMove(const Pattern& pattern, int row, int column, bool isSimplify);

    SimplifyIndex Simplify();
    RowColumnResult CheckEat() const;

    double Compact() const;
    double Alignments() const;
    double Evaluate() const;

    void Reset();
    void Reset(const Pattern& pattern);

    // The mask of one cell: cell (row, column) as a board of its own.
    static constexpr GameBoard Cell(int row, int column, int32_t boardSize = 10) {
        assert(row >= 0 && row < 10 && column >= 0 && column < 10);
        const int k = row * 10 + column;
        return k < 64 ? GameBoard(uint64_t{1} << (63 - k), 0, boardSize)
                      : GameBoard(0, uint64_t{1} << (127 - k), boardSize);
    }

    friend bool operator==(const GameBoard& a, const GameBoard& b) {
        return a.f1 == b.f1 && a.f2 == b.f2 && a.score == b.score && a.points == b.points && a.round == b.round &&
               a.size == b.size && a.aligns == b.aligns;
    }
};

}  // namespace GameBrixoCore
