#pragma once
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "engine/GameBoard.h"
#include "engine/GameBoardAligns.h"
#include "engine/GameGlobal.h"
#include "engine/LineList.h"

namespace GameBrixoCore {

// The bit-level measures shared by the board's own operations and the placement scan of the search:
// rows as 10-bit fields, the sum of squared line fillings, the filled/empty boundary count and the
// full-line test. Everything is a fixed handful of word operations and table reads.
struct BoardMetrics {
    // Row r of the 128-bit value as a 10-bit field, column 0 in bit 9. Rows 0 to 5 lie in f1, row 6
    // straddles the two words, rows 7 to 9 lie in f2.
    static constexpr uint32_t RowField(uint64_t f1, uint64_t f2, int r) {
        assert(r >= 0 && r < 10);
        if (r < 6) return static_cast<uint32_t>(f1 >> (54 - 10 * r)) & 0x3FFu;
        if (r == 6) return static_cast<uint32_t>((f1 << 6) | (f2 >> 58)) & 0x3FFu;
        return static_cast<uint32_t>(f2 >> (118 - 10 * r)) & 0x3FFu;
    }

    // For a row field: its bits spread one per nibble (field bit b in nibble b) in the low 40 bits, so
    // that adding the entries of all rows yields every column's count at once, and the square of the
    // row's own count from bit 48 on. Ten rows add up to at most 10 per nibble and 1000 above bit 48,
    // so nothing carries from one count into the next.
    static constexpr std::array<uint64_t, 1024> kRowTable = [] {
        std::array<uint64_t, 1024> t{};
        for (uint32_t v = 0; v < 1024; ++v) {
            uint64_t spread = 0;
            uint64_t count = 0;
            for (int b = 0; b < 10; ++b)
                if (v & (1u << b)) {
                    spread |= uint64_t{1} << (4 * b);
                    ++count;
                }
            t[v] = spread | (count * count) << 48;
        }
        return t;
    }();

    // The sum of the squares of the two nibbles of a byte.
    static constexpr std::array<uint16_t, 256> kNibbleSquares = [] {
        std::array<uint16_t, 256> t{};
        for (int v = 0; v < 256; ++v) t[v] = static_cast<uint16_t>((v & 15) * (v & 15) + (v >> 4) * (v >> 4));
        return t;
    }();

    // Every row's table entry summed: row squares above bit 48, column counts in the nibbles.
    static uint64_t LineCounts(uint64_t a, uint64_t b) {
        const uint64_t* t = kRowTable.data();
        const uint64_t top = (t[a >> 54] + t[(a >> 44) & 0x3FF]) + (t[(a >> 34) & 0x3FF] + t[(a >> 24) & 0x3FF]);
        const uint64_t middle = (t[(a >> 14) & 0x3FF] + t[(a >> 4) & 0x3FF]) + t[((a << 6) | (b >> 58)) & 0x3FF];
        const uint64_t bottom = (t[(b >> 48) & 0x3FF] + t[(b >> 38) & 0x3FF]) + t[(b >> 28) & 0x3FF];
        return top + middle + bottom;
    }

    // Sum over the rows and columns of (filled cells)^2, for words already cut to the size square.
    static uint32_t SquaredLineFill(uint64_t a, uint64_t b) {
        const uint64_t acc = LineCounts(a, b);
        const uint16_t* sq = kNibbleSquares.data();
        return static_cast<uint32_t>(acc >> 48) + sq[acc & 0xFF] + sq[(acc >> 8) & 0xFF] + sq[(acc >> 16) & 0xFF] +
               sq[(acc >> 24) & 0xFF] + sq[(acc >> 32) & 0xFF];
    }

    // Filled cells of column c, from the nibbles of LineCounts.
    static int ColumnCount(uint64_t lineCounts, int c) {
        assert(c >= 0 && c < 10);
        return static_cast<int>((lineCounts >> (4 * (9 - c))) & 15);
    }

    static int32_t Pop(uint64_t a, uint64_t b) { return std::popcount(a) + std::popcount(b); }

    // Boundaries between filled and empty cells: each cell against its left neighbour (the board shifted
    // one column right, its column 0 replaced by its own column 0, which is compared with nothing) and
    // against the cell above it (row 0 likewise). Bits shifted past the last cell land on the non-cell
    // bits, which both masks keep: a filled last row or last cell counts as a boundary beyond it.
    static int32_t Boundaries(uint64_t f1, uint64_t f2, const GameBoardAligns& a) {
        const uint64_t h1 = ((f1 >> 1) & a.T7_CRI.f1) | (f1 & a.COL_ALIGNS[0].f1);
        const uint64_t h2 = (((f1 << 63) | (f2 >> 1)) & a.T7_CRI.f2) | (f2 & a.COL_ALIGNS[0].f2);
        const uint64_t v1 = ((f1 >> 10) & a.T7_CBT.f1) | (f1 & a.ROW_ALIGNS[0].f1);
        const uint64_t v2 = (((f1 << 54) | (f2 >> 10)) & a.T7_CBT.f2) | (f2 & a.ROW_ALIGNS[0].f2);
        return Pop(h1 ^ f1, h2 ^ f2) + Pop(v1 ^ f1, v2 ^ f2);
    }

    // The evaluation from its measures, added in its fixed order in double precision. The free-cell
    // difference is formed in single precision; so is the compactness quotient (CompactOf).
    static double Evaluation(int32_t size, int32_t bitCount, uint32_t squaredFill, int32_t boundaries,
                             const GameBoardAligns& a, double squareTerm, double largeTerm) {
        const float free = static_cast<float>(size * size) - static_cast<float>(bitCount);
        const double freeTerm = GameGlobal::W_free * static_cast<double>(free);
        const double alignments = static_cast<double>(squaredFill) / a.alignmentDivisor;
        return ((freeTerm + squareTerm) + largeTerm) + GameGlobal::W_a * alignments +
               GameGlobal::W_c * a.CompactOf(boundaries);
    }

    struct FullLines {
        LineList rows;
        LineList columns;
        bool empty() const { return rows.empty() && columns.empty(); }
    };

    // The full rows and columns of the size square, each ascending.
    static FullLines FindFullLines(const GameBoard& b, const GameBoardAligns& a) {
        FullLines full;
        const uint32_t mask = a.rowField;
        uint32_t allRows = mask;
        for (int r = 0; r < b.size; ++r) {
            const uint32_t field = RowField(b.f1, b.f2, r);
            allRows &= field;
            if ((field & mask) == mask) full.rows.push_back(r);
        }
        if (allRows != 0)
            for (int c = 0; c < b.size; ++c)
                if (allRows & (1u << (9 - c))) full.columns.push_back(c);
        return full;
    }
};

}  // namespace GameBrixoCore
