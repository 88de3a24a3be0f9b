#pragma once
#include <vector>

#include "engine/GameBoard.h"

// The boards the benchmarks run on, all 10 x 10 with their line masks: the empty board, a half-full one
// (50 cells picked with a fixed seed, no full line) and the crowded positions recorded from played games.
class BenchBoards {
public:
    static GameBrixoCore::GameBoard Empty();
    static GameBrixoCore::GameBoard HalfFull();
    // The recorded positions (60 or more filled cells); the program stops with a message when the file
    // cannot be read, since every number it would print would be meaningless.
    static const std::vector<GameBrixoCore::GameBoard>& Crowded();
};
