/*
 * Precomputes, for each supported board size, the line masks and divisors that line clearing and
 * evaluation read. The first call to For builds the tables for all sizes by running Init on each;
 * later calls return a reference to the same constant entry, which boards of that size share.
 */
#include "engine/GameBoardAligns.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "engine/GameBoardConst.h"

namespace GameBrixoCore {

namespace {

// A step of 1 runs along a row, a step of 10 down a column: column 3 at size 8 takes offsets 3, 13
// and so on to 73.
GameBoard LineMask(int32_t size, int first, int step) {
    GameBoard line = GameBoardConst::GET_T7_ZER(size);
    for (int j = 0; j < size; ++j) {
        GameBoard dot = GameBoardConst::GET_T7_DOT(size);
        dot.Rshifteq(first + j * step);
        line.Oreq(dot);
    }
    return line;
}

GameBoard Inverted(GameBoard b) {
    b.Noteq();
    return b;
}

}  // namespace

void GameBoardAligns::Init() {
    assert(size >= minSize && size <= maxSize);
    Naligns = 0;
    for (int i = 0; i < size; ++i) {
        ROW_ALIGNS[i] = LineMask(size, i * 10, 1);
        ALIGNS[Naligns++] = ROW_ALIGNS[i];
    }
    for (int i = 0; i < size; ++i) {
        COL_ALIGNS[i] = LineMask(size, i, 10);
        ALIGNS[Naligns++] = COL_ALIGNS[i];
    }
    T7_CBT = Inverted(ROW_ALIGNS[0]);
    T7_CRI = Inverted(COL_ALIGNS[0]);

    inner = GameBoardConst::GET_T7_ZER(size);
    for (int i = 0; i < size; ++i) inner.Oreq(ROW_ALIGNS[i]);
    // One bit per column in a ten-bit row, leftmost column highest: size 8 gives 0xFF << 2 =
    // 0x3FC.
    rowField = ((1u << size) - 1u) << (10 - size);

    // At size 10 there are 20 lines, so this is 20 * 81 = 1620.
    alignmentDivisor = static_cast<double>(static_cast<float>(Naligns) * static_cast<float>((size - 1) * (size - 1)));
    // At size 10, x is 90: no boundaries give 1.0 and 45 give 0.5. The division is done in float
    // before widening, so changing the type could shift evaluations.
    const float x = static_cast<float>(size * (size - 1));
    for (int b = 0; b <= maxBoundaries; ++b)
        compactByBoundaries[b] = static_cast<double>((x - static_cast<float>(b)) / x);
}

const GameBoardAligns& GameBoardAligns::For(int32_t boardSize) {
    // Built on first use, by whichever thread comes first; the language makes that initialisation safe.
    static const std::array<GameBoardAligns, maxSize + 1> all = [] {
        std::array<GameBoardAligns, maxSize + 1> sizes{};
        for (int s = minSize; s <= maxSize; ++s) {
            sizes[s] = GameBoardAligns(s);
            sizes[s].Init();
        }
        return sizes;
    }();
    if (boardSize < minSize || boardSize > maxSize)
        throw std::invalid_argument("board size " + std::to_string(boardSize) + " is outside " +
                                    std::to_string(minSize) + ".." + std::to_string(maxSize));
    return all[boardSize];
}

}  // namespace GameBrixoCore
