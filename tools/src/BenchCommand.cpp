/*
 * Runs the smart generator once on each board of a list and prints the evaluation count and the
 * time as one JSON line. The constructor only declares the option; Run gathers the boards through
 * Crowded, then zeroes the shared evaluation counter, starts the clock and reads both after the
 * loop.
 */
#include "tools/BenchCommand.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/GameBoardAligns.h"
#include "engine/GameGlobal.h"
#include "engine/PatternGenerate.h"
#include "engine/UniformRandom.h"
#include "tools/ArgumentError.h"
#include "tools/BenchPositions.h"
#include "tools/JsonLine.h"
#include "tools/PositionFile.h"

namespace tools {

namespace {

// Times measured with the steady clock: the whole run to the microsecond, the mean per position to the
// nanosecond.
constexpr int kMillisecondPlaces = 3;
constexpr int kMicrosecondPlaces = 3;

}  // namespace

BenchCommand::BenchCommand(CLI::App& app)
    : Command(app, "bench", "Time the smart generation on fixed positions; print the evaluation count") {
    positions_ = command_.add_option("--positions", positionsPath_, "positions to run instead of the built-in ones");
    positions_->type_name("FILE");
}

std::vector<GameBrixoCore::GameBoard> BenchCommand::Crowded() const {
    // Whether the option was given decides, not its text, so an empty path still goes to the file
    // reader.
    if (positions_->count() == 0) return BenchPositions::Crowded();
    try {
        return PositionFile::Read(positionsPath_);
    } catch (const std::runtime_error& e) {
        // Rethrown as an argument error, so an unreadable file counts as a bad argument, not an
        // engine failure.
        throw ArgumentError("--positions", positionsPath_, std::string("a readable positions file: ") + e.what());
    }
}

void BenchCommand::Run() {
    // Position 0 is the empty 10 x 10 board, the one with the most placements to try.
    GameBrixoCore::GameBoard empty(10);
    empty.aligns = &GameBrixoCore::GameBoardAligns::For(10);
    std::vector<GameBrixoCore::GameBoard> boards{empty};
    // Loaded before the clock starts, so reading the file is not timed.
    const std::vector<GameBrixoCore::GameBoard> crowded = Crowded();
    boards.insert(boards.end(), crowded.begin(), crowded.end());

    GameBrixoCore::GameGlobal::EvalCount = 0;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < boards.size(); ++i) {
        // Seeded by index: a board's draws do not depend on earlier boards, but reordering the
        // list changes them.
        GameBrixoCore::UniformRandom random(i);
        GameBrixoCore::PatternGenerate::SmartGeneratePattern(boards[i], false, random);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    // The empty board keeps the divisor at least 1; 102 ms over 51 boards gives a mean of 2000 us.
    JsonLine()
        .Int("positions", static_cast<int64_t>(boards.size()))
        .Unsigned("evaluations", GameBrixoCore::GameGlobal::EvalCount.load())
        .Rounded("elapsed_ms", elapsed.count(), kMillisecondPlaces)
        .Rounded("mean_us", elapsed.count() * 1000.0 / static_cast<double>(boards.size()), kMicrosecondPlaces)
        .Print();
}

}  // namespace tools
