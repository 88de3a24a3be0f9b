#pragma once
#include <cstdint>
#include <vector>

#include "engine/DealChoice.h"

// What one played game came to.
struct GameResult {
    // One deal: the score the board had when the pieces were asked for, and how they were chosen.
    struct Deal {
        int32_t score = 0;
        GameBrixoCore::DealChoice choice;
    };

    int32_t score = 0;
    int32_t piecesPlaced = 0;
    int32_t linesCleared = 0;  // rows and columns, counted one each
    int32_t deals = 0;
    std::vector<Deal> dealLog;  // every deal in order; kept only by a game dealt inline
};
