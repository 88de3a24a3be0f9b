/*
 * Pairs a row with a column; a default one is (-1, -1), which names no cell.
 */
#pragma once
#include <cstdint>

namespace GameBrixoCore {

struct Position {
    int32_t row = -1;
    int32_t column = -1;

    constexpr Position() = default;
    constexpr Position(int32_t r, int32_t c) : row(r), column(c) {}
    friend constexpr bool operator==(const Position&, const Position&) = default;
};

}  // namespace GameBrixoCore
