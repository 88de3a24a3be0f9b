#pragma once
#include <cstdio>
#include <string>

#include "engine/GameBoard.h"

namespace tools {

// Appends crowded boards (60 or more filled cells, where the generator turns smart) to a file, one per
// line as "SIZE 0xF1 0xF2 SCORE": the format the generation benchmarks read back.
class CrowdedRecorder {
public:
    static constexpr int crowdedCells = 60;

    // Throws ArgumentError naming --record-crowded when the file cannot be opened for appending.
    explicit CrowdedRecorder(const std::string& path);
    // Closes a file that Close did not (after a failure elsewhere), without a word.
    ~CrowdedRecorder();
    CrowdedRecorder(const CrowdedRecorder&) = delete;
    CrowdedRecorder& operator=(const CrowdedRecorder&) = delete;

    // Each record goes out at once, so a failed write stops the games that would be lost with it.
    // Throws OutputError naming the file when the record cannot be written.
    void Record(const GameBrixoCore::GameBoard& board);
    // Closes the file (once; later calls do nothing); throws OutputError naming it when what was
    // written cannot be kept.
    void Close();

private:
    [[noreturn]] void Fail(int error) const;

    std::string path_;
    std::FILE* file_;
};

}  // namespace tools
