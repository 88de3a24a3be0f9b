#pragma once
#include <cstdio>
#include <string>

#include "engine/GameBoard.h"

// Appends crowded boards (60 or more filled cells, where the generator turns smart) to a file, one per
// line as "SIZE 0xF1 0xF2 SCORE": the format the generation benchmarks read back.
class CrowdedRecorder {
public:
    static constexpr int crowdedCells = 60;

    // Throws ArgumentError naming --record-crowded when the file cannot be opened for appending.
    explicit CrowdedRecorder(const std::string& path);
    ~CrowdedRecorder();
    CrowdedRecorder(const CrowdedRecorder&) = delete;
    CrowdedRecorder& operator=(const CrowdedRecorder&) = delete;

    void Record(const GameBrixoCore::GameBoard& board);

private:
    std::FILE* file_;
};
