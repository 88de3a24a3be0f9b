#pragma once
#include <cstdint>

namespace tools {

// What one played game came to.
struct GameResult {
    int32_t score = 0;
    int32_t piecesPlaced = 0;
    int32_t linesCleared = 0;  // rows and columns, counted one each
    int32_t deals = 0;
};

}  // namespace tools
