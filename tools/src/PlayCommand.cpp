/*
 * Runs whole games one after another on the calling thread and reports them as JSON lines, one per
 * game and then a summary. The constructor only binds the options to text members; Run turns them
 * into numbers, so a malformed value is reported as an ArgumentError before a game starts. A
 * single CrowdedRecorder, when asked for, is shared by the games and closed after the last one.
 */
#include "tools/PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/GameBoardAligns.h"
#include "tools/CrowdedRecorder.h"
#include "tools/GamePlayer.h"
#include "tools/JsonLine.h"
#include "tools/NumberArg.h"

namespace tools {

namespace {

// The summary's mean of whole scores to a hundredth of a point; its time, measured with the steady
// clock, to the microsecond.
constexpr int kMeanPlaces = 2;
constexpr int kMillisecondPlaces = 3;

}  // namespace

PlayCommand::PlayCommand(CLI::App& app)
    : Command(app, "play", "Play whole games with the engine, as the game driver does") {
    // The range in this help text is written by hand, while Run takes its limits from
    // GameBoardAligns, so the two have to be changed together.
    command_.add_option("--size", size_, "board side, 2 to 10 (the game plays 10 and 8)")
        ->type_name("2..10")
        ->capture_default_str();
    seedOption_ = command_.add_option("--seed", seed_, "game n (from 0) uses generator seed N + n")->type_name("N");
    command_.add_option("--games", games_, "number of games")->type_name("N")->capture_default_str();
    recordOption_ = command_
                        .add_option("--record-crowded", recordPath_,
                                    "append every board with 60 or more filled cells before a deal to FILE")
                        ->type_name("FILE");
}

void PlayCommand::Run() {
    const auto size = static_cast<int32_t>(NumberArg::Bounded("--size", size_, GameBrixoCore::GameBoardAligns::minSize,
                                                              GameBrixoCore::GameBoardAligns::maxSize));
    // The lower limit of 1 also keeps the mean in the summary from dividing by zero.
    const int64_t games = NumberArg::Bounded("--games", games_, 1, 1'000'000);
    // Stays empty without --seed, and each GamePlayer then gets an empty seed too.
    std::optional<uint64_t> seed;
    if (seedOption_->count() > 0) seed = NumberArg::Unsigned("--seed", seed_);
    std::unique_ptr<CrowdedRecorder> recorder;
    if (recordOption_->count() > 0) recorder = std::make_unique<CrowdedRecorder>(recordPath_);

    const auto start = std::chrono::steady_clock::now();
    int64_t totalScore = 0;
    int32_t maxScore = 0;
    for (int64_t game = 0; game < games; ++game) {
        std::optional<uint64_t> gameSeed;
        // Unsigned addition, so a seed near the top of the range wraps to 0 instead of
        // overflowing.
        if (seed) gameSeed = *seed + static_cast<uint64_t>(game);
        GamePlayer player(size, gameSeed, recorder.get());
        const GameResult result = player.Play();
        JsonLine()
            .Int("game", game + 1)
            .Int("score", result.score)
            .Int("pieces_placed", result.piecesPlaced)
            .Int("lines_cleared", result.linesCleared)
            .Int("deals", result.deals)
            .Print();
        totalScore += result.score;
        // The first game's score is taken as it is, so the maximum does not depend on the initial
        // 0.
        maxScore = game == 0 ? result.score : std::max(maxScore, result.score);
    }
    // Closed before the clock is read, so time_ms includes this step.
    if (recorder) recorder->Close();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    JsonLine()
        .Int("games", games)
        .Rounded("mean_score", static_cast<double>(totalScore) / static_cast<double>(games), kMeanPlaces)
        .Int("max_score", maxScore)
        .Rounded("time_ms", elapsed.count(), kMillisecondPlaces)
        .Print();
}

}  // namespace tools
