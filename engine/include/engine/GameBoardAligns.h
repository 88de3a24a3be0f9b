#pragma once
#include <array>
#include <cassert>
#include <cstdint>

#include "engine/GameBoard.h"

namespace GameBrixoCore {

// The row and column masks of one board size. Built once per size for the whole process (For) and never
// changed, so every board and clone of that size, on any thread, shares one.
class GameBoardAligns {
public:
    // A board of side 1 has no line to align: the evaluation's terms divide by size - 1.
    static constexpr int minSize = 2;
    static constexpr int maxSize = 10;

    GameBoard T7_CBT;  // every bit but the cells of row 0 (non-cell bits included)
    GameBoard T7_CRI;  // every bit but the cells of column 0 (non-cell bits included)
    std::array<GameBoard, std::size_t{2} * maxSize> ALIGNS{};  // rows 0..size-1, then columns 0..size-1
    std::array<GameBoard, maxSize> ROW_ALIGNS{};
    std::array<GameBoard, maxSize> COL_ALIGNS{};
    int32_t Naligns = 0;

    // The cells of the size x size square, and a row of it as a 10-bit field (bit 9 = column 0).
    GameBoard inner;
    uint32_t rowField = 0;

    // Alignments divides by Naligns * (size - 1)^2, formed in single precision.
    double alignmentDivisor = 0;
    // Compact for every possible boundary count (at most 2 x 128), computed in single precision once.
    static constexpr int maxBoundaries = 256;
    std::array<double, maxBoundaries + 1> compactByBoundaries{};
    double CompactOf(int32_t boundaries) const {
        assert(boundaries >= 0 && boundaries <= maxBoundaries);
        return compactByBoundaries[boundaries];
    }

    GameBoardAligns() = default;
    explicit GameBoardAligns(int32_t boardSize) : size(boardSize) {}
    void Init();
    int32_t GetSize() const { return size; }

    // The shared masks of a size from minSize to maxSize; throws std::invalid_argument for any other,
    // so a board (GameBoard::Init, GameBoardManager, Backend) of such a size is never made.
    static const GameBoardAligns& For(int32_t boardSize);

private:
    int32_t size = 0;
};

}  // namespace GameBrixoCore
