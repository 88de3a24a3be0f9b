#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameBoard.h"

namespace tools {

// A file of board positions, one per line as "SIZE F1 F2 SCORE" (the words decimal or 0x-hexadecimal,
// checked as BoardFields checks the board arguments); '#' starts a comment, blank lines are skipped.
// The boards come back with their line masks set.
class PositionFile {
public:
    // Large enough for tens of thousands of positions; a line holds one position and a short comment.
    static constexpr size_t maxFileBytes = size_t{1} << 20;
    static constexpr size_t maxLineBytes = 256;

    // Throws std::runtime_error naming the file (and the line) when it is not a regular file, cannot be
    // read, is larger than maxFileBytes, holds a line longer than maxLineBytes or a line that is not a
    // position. A device, FIFO or folder is refused before anything is read from it.
    static std::vector<GameBrixoCore::GameBoard> Read(const std::string& path);
};

}  // namespace tools
