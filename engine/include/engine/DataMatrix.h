#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/UnknownPieceError.h"

// The display shapes of the pieces: a 5 x 5 matrix per character with the centre cell [2][2] on the
// anchor cell, and where the shape's top-left cell and its box centre lie relative to that centre.
class DataMatrix {
public:
    struct Piece {
        std::array<std::array<int32_t, 5>, 5> matrix{};  // [row][column]
        int32_t Posx = 0;  // top row of the shape minus 2
        int32_t Posy = 0;  // left column of the shape minus 2
        std::array<float, 3> StartPos{};  // box centre (row, column) relative to the centre cell, z 0

        constexpr Piece() = default;
        constexpr explicit Piece(const std::array<std::array<int32_t, 5>, 5>& m) : matrix(m) { SetPosInBoard(); }
        constexpr void SetPosInBoard();
    };

    class PieceTable {
    public:
        static constexpr int count = 19;
        struct Entry {
            char16_t character;
            Piece piece;
        };

        constexpr PieceTable(const std::array<Entry, count>& entries) : entries_(entries) {
            for (auto& slot : index_) slot = -1;
            for (int i = 0; i < count; ++i) index_[entries_[i].character] = static_cast<int8_t>(i);
        }
        constexpr int size() const { return count; }
        const Entry* begin() const { return entries_.data(); }
        const Entry* end() const { return entries_.data() + count; }
        constexpr bool contains(char16_t c) const { return c < 128 && index_[c] >= 0; }
        // Throws GameBrixoCore::UnknownPieceError for a character without a shape.
        constexpr const Piece& at(char16_t c) const {
            if (!contains(c)) throw GameBrixoCore::UnknownPieceError(c);
            return entries_[index_[c]].piece;
        }
        constexpr const Piece& operator[](char16_t c) const { return at(c); }

    private:
        std::array<Entry, count> entries_;
        int8_t index_[128] = {};
    };

    std::vector<std::vector<int32_t>> matrixObject;  // kept for the scene; nothing reads it

    static const PieceTable PiecesesDic;
};

constexpr void DataMatrix::Piece::SetPosInBoard() {
    int minRow = 10, maxRow = 0, minCol = 10, maxCol = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (matrix[i][j] == 1) {
                if (i < minRow) minRow = i;
                if (i > maxRow) maxRow = i;
                if (j < minCol) minCol = j;
                if (j > maxCol) maxCol = j;
            }
    Posx = minRow - 2;
    Posy = minCol - 2;
    StartPos = {static_cast<float>(minRow + maxRow) * 0.5f - 2.0f, static_cast<float>(minCol + maxCol) * 0.5f - 2.0f,
                0.0f};
}
