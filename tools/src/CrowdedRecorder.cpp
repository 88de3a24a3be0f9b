/*
 * Appends each sufficiently filled board to a text file as a line of size, two hexadecimal words
 * and score.
 */
#include "tools/CrowdedRecorder.h"

#include <cerrno>
#include <cinttypes>
#include <utility>

#include "tools/ArgumentError.h"
#include "tools/OutputError.h"

namespace tools {

CrowdedRecorder::CrowdedRecorder(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "a")) {
    if (!file_) throw ArgumentError("--record-crowded", path, "a file that can be appended to");
}

CrowdedRecorder::~CrowdedRecorder() {
    if (file_) std::fclose(file_);
}

// Flushes after each line, so a failed write surfaces at the board it concerns. Must not follow
// Close, which leaves file_ null.
void CrowdedRecorder::Record(const GameBrixoCore::GameBoard& board) {
    if (board.BitCount() < crowdedCells) return;
    if (std::fprintf(file_, "%" PRId32 " 0x%016" PRIx64 " 0x%016" PRIx64 " %" PRId32 "\n", board.size, board.f1,
                     board.f2, board.score) < 0 ||
        std::fflush(file_) != 0)
        Fail(errno);
}

// file_ is cleared before the result is checked, so the destructor cannot close it again when Fail
// throws.
void CrowdedRecorder::Close() {
    if (file_ && std::fclose(std::exchange(file_, nullptr)) != 0) Fail(errno);
}

void CrowdedRecorder::Fail(int error) const { throw OutputError("the records to " + path_, error); }

}  // namespace tools
