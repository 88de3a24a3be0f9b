#pragma once
#include <vector>

#include "tools/DealHistogram.h"
#include "tools/DealTally.h"
#include "tools/GameResult.h"

namespace tools {

// The games of a report: each game's result and its deals by way, in game order, and every deal of
// every game by the score it was dealt at.
struct PlayedGames {
    std::vector<GameResult> games;
    std::vector<DealTally> tallies;
    DealHistogram deals;
};

}  // namespace tools
