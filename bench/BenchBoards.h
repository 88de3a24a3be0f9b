#pragma once
#include <vector>

#include "engine/GameBoard.h"

// The boards the benchmarks run on, with their line masks: the empty 10 x 10 board, a half-full one
// (50 cells picked with a fixed seed, no full line) and the crowded positions recorded from played games.
class BenchBoards {
public:
    static GameBrixoCore::GameBoard Empty();
    static GameBrixoCore::GameBoard HalfFull();
    // The crowded positions built into the tool library (60 or more filled cells; 45 of size 10, then 5
    // of size 8), as `quellix-engine bench` runs them.
    static const std::vector<GameBrixoCore::GameBoard>& Crowded();
};
