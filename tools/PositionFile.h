#pragma once
#include <string>
#include <vector>

#include "engine/GameBoard.h"

// A file of board positions, one per line as "SIZE F1 F2 SCORE" (the words decimal or 0x-hexadecimal);
// '#' starts a comment, blank lines are skipped. The boards come back with their line masks set.
class PositionFile {
public:
    // Throws std::runtime_error naming the file (and the line) when it cannot be read or parsed.
    static std::vector<GameBrixoCore::GameBoard> Read(const std::string& path);
};
