/*
 * Writes the results of an autoplay run as JSON, one object per line. Add keeps each game in
 * games_ and prints its line at once; Finish then goes over the kept games for the totals, mean
 * and median and prints a closing line with the run's own figures. Both go through Print, which
 * returns false on a failed write and leaves the reason in why_.
 */
#include "app/autoplay/AutoplayReport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace app {

namespace {

// Thousandths are plenty for seconds and means, and keep the lines short.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

bool AutoplayReport::Add(const Game& game) {
    games_.push_back(game);
    nlohmann::ordered_json line{{"game", game.game},
                                {"score", game.score},
                                {"pieces", game.pieces},
                                {"lines", game.lines},
                                {"deals", game.deals},
                                {"items", game.items},
                                {"game_seconds", Rounded(game.gameSeconds)}};
    return Print(line.dump());
}

bool AutoplayReport::Finish(const Run& run) {
    std::vector<int32_t> scores;
    // The sums are 64-bit because 32-bit scores added over many games could overflow.
    int64_t total = 0, pieces = 0;
    std::array<int64_t, 3> items{};
    for (const Game& game : games_) {
        scores.push_back(game.score);
        total += game.score;
        pieces += game.pieces;
        for (size_t item = 0; item < items.size(); ++item) items[item] += game.items[item];
    }
    const double mean = games_.empty() ? 0.0 : double(total) / double(games_.size());
    const double speed = run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0.0;
    nlohmann::ordered_json line{{"games", games_.size()},
                                {"median_score", Median(scores)},
                                {"mean_score", Rounded(mean)},
                                {"total_pieces", pieces},
                                {"items_used", items},
                                {"game_seconds", Rounded(run.gameSeconds)},
                                {"wall_seconds", Rounded(run.wallSeconds)},
                                {"speed", Rounded(speed)},
                                {"bot", run.bot},
                                {"board", run.board},
                                {"seed", run.seed}};
    return Print(line.dump());
}

// Works on its own copy, since nth_element reorders it. That call puts the upper middle value at
// half with nothing larger before it, so for an even count the lower middle is the maximum of the
// front part: 10, 40, 20, 30 gives 30 and 20, hence 25.0.
double AutoplayReport::Median(std::vector<int32_t> values) {
    if (values.empty()) return 0.0;
    const size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + long(half), values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + long(half));
    return (lower + upper) / 2.0;
}

// Each line is flushed as it is made, so that a reader sees every game the moment it ends.
bool AutoplayReport::Print(const std::string& line) {
    // Cleared so that an error left by an earlier call is not reported as this one's; EIO stands
    // in when a failed write sets no errno.
    errno = 0;
    if (std::fprintf(out_, "%s\n", line.c_str()) < 0 || std::fflush(out_) != 0) {
        why_ = std::string("cannot write to standard output: ") + std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

}  // namespace app
