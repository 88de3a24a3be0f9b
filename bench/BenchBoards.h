#pragma once
#include <vector>

#include "engine/GameBoard.h"

// The boards the benchmarks run on, all 10 x 10 with their line masks: the empty board, a half-full one
// (50 cells picked with a fixed seed, no full line) and the crowded positions recorded from played games.
class BenchBoards {
public:
    static GameBrixoCore::GameBoard Empty();
    static GameBrixoCore::GameBoard HalfFull();
    // The crowded positions built into the tool library (60 or more filled cells), as `quellix-engine
    // bench` runs them.
    static const std::vector<GameBrixoCore::GameBoard>& Crowded();
};
