#pragma once
#include <cstdint>

#include "engine/GameBoard.h"

namespace GameBrixoCore {

// One piece shape: its cells as the high word of a board with the top-left corner at cell (0, 0).
class Pattern {
public:
    static constexpr uint64_t f2 = 0;  // every shape fits in the first 64 cells

    constexpr Pattern() = default;
    constexpr Pattern(char16_t patternName, uint64_t mask, int32_t cells, int32_t width, int32_t height)
        : w(cells), x(width), y(height), f1(mask), name(patternName) {}

    constexpr char16_t GetName() const { return name; }
    // The shape as a size-10 board without line masks, to be shifted into place.
    constexpr GameBoard NewGameBoard() const { return GameBoard(f1, f2, 10); }

    int32_t w = 0;  // cells, and the points a placement earns
    int32_t x = 0;  // width in columns
    int32_t y = 0;  // height in rows
    uint64_t f1 = 0;

private:
    char16_t name = 0;
};

}  // namespace GameBrixoCore
