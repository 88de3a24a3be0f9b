#pragma once
#include <vector>

#include "engine/GameBoard.h"

namespace tools {

// The crowded positions `quellix-engine bench` and the generation benchmark run on, built into the
// program so that it needs no file beside it: 50 boards with 60 or more filled cells, recorded from games
// the engine played (45 of size 10, then 5 of size 8). They come back with their line masks set.
class BenchPositions {
public:
    static std::vector<GameBrixoCore::GameBoard> Crowded();
};

}  // namespace tools
