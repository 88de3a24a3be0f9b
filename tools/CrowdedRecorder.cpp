/*
 * Holds one file open in append mode for the object's lifetime, so lines from earlier runs stay.
 */
#include "tools/CrowdedRecorder.h"

#include <cinttypes>

#include "tools/ArgumentError.h"

CrowdedRecorder::CrowdedRecorder(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {
    if (!file_) throw ArgumentError("--record-crowded", path, "a file that can be appended to");
}

CrowdedRecorder::~CrowdedRecorder() { std::fclose(file_); }

void CrowdedRecorder::Record(const GameBrixoCore::GameBoard& board) {
    if (board.BitCount() < crowdedCells) return;
    // Zero padding gives each word 16 digits: 1 becomes 0x0000000000000001.
    std::fprintf(file_, "%" PRId32 " 0x%016" PRIx64 " 0x%016" PRIx64 " %" PRId32 "\n", board.size, board.f1, board.f2,
                 board.score);
}
