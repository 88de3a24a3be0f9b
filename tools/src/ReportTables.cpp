/*
 * Turns finished simulation figures into comma-separated text, one string per table, with a header
 * row first. Each table is built through Row, which ends lines and places commas, while N and
 * Share format the numbers. Nothing is written to disk here; the callers receive the text. The
 * band tables depend on the configured score ranges keeping the order that the compile-time checks
 * pin down.
 */
#include "tools/ReportTables.h"

#include <cstdio>

#include "engine/PatternGenerate.h"

namespace tools {

namespace {

using GameBrixoCore::PatternGenerate;

// Three bands, each named for its range of the sorted candidates: a change of the configuration must
// come with new names and columns.
static_assert(ReportFigures::kBands == 3);
// The band names fit these ranges when maxIndex is read as exclusive: 0 to 1 is index 0 alone, 8
// to 9 is index 8 alone.
static_assert(PatternGenerate::NormalScoreRanges[0].minIndex == 0 &&
              PatternGenerate::NormalScoreRanges[0].maxIndex == 1);
static_assert(PatternGenerate::NormalScoreRanges[1].minIndex == 0 &&
              PatternGenerate::NormalScoreRanges[1].maxIndex == 9);
static_assert(PatternGenerate::NormalScoreRanges[2].minIndex == 8 &&
              PatternGenerate::NormalScoreRanges[2].maxIndex == 9);

// Cells are joined without quoting, so none may contain a comma or line break. The comma is
// skipped while the line is still empty, hence the first cell must hold text.
std::string Row(std::initializer_list<std::string> cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + cell;
    return line + "\n";
}

std::string N(int64_t value) { return std::to_string(value); }

std::string Bins(const std::string& what, const std::vector<Histogram::Bin>& bins) {
    std::string text = Row({what + "_from", what + "_to", "games"});
    for (const Histogram::Bin& bin : bins) text += Row({N(bin.from), N(bin.to), N(bin.count)});
    return text;
}

}  // namespace

// Order must match NormalScoreRanges and the tally's bands, since Bands uses one index for all
// three.
const std::array<std::string, ReportFigures::kBands>& ReportTables::BandNames() {
    static const std::array<std::string, ReportFigures::kBands> names{"best set", "random better set",
                                                                      "second-worst set"};
    return names;
}

// A zero denominator yields a plain zero share, so empty bands still print a number; 1 of 3 gives
// 0.333333.
std::string ReportTables::Share(int64_t numerator, int64_t denominator) {
    if (denominator == 0) return "0.000000";
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(numerator) / static_cast<double>(denominator));
    return text;
}

std::string ReportTables::Games(const PlayedGames& played, uint64_t seed) {
    std::string text = Row({"game", "seed", "score", "deals", "pieces_placed", "lines_cleared", "random_deals",
                            "best_set_deals", "better_set_deals", "second_worst_set_deals"});
    // Games and tallies are parallel: tallies needs an entry for every game.
    for (size_t n = 0; n < played.games.size(); ++n) {
        const GameResult& game = played.games[n];
        const DealTally& deals = played.tallies[n];
        // Numbering starts at 1 but the seed offset at 0, so with seed 100 game 1 shows 100 and
        // game 2 shows 101. The seed skips N because it is unsigned and large values would turn
        // negative.
        text += Row({N(static_cast<int64_t>(n) + 1), std::to_string(seed + n), N(game.score), N(game.deals),
                     N(game.piecesPlaced), N(game.linesCleared), N(deals.random), N(deals.bands[0]), N(deals.bands[1]),
                     N(deals.bands[2])});
    }
    return text;
}

std::string ReportTables::Scores(const ReportFigures& figures) { return Bins("score", figures.scores); }

std::string ReportTables::Lengths(const ReportFigures& figures) { return Bins("deals", figures.lengths); }

std::string ReportTables::DealsByScore(const ReportFigures& figures) {
    std::string text = Row({"score_from", "score_to", "random_deals", "smart_deals", "smart_share"});
    for (const DealHistogram::Band& band : figures.dealsByScore)
        text +=
            Row({N(band.from), N(band.to), N(band.random), N(band.smart), Share(band.smart, band.random + band.smart)});
    return text;
}

std::string ReportTables::Bands(const ReportFigures& figures) {
    std::string text = Row({"band", "from_score", "smart_deals", "share_of_smart_deals", "share_of_all_deals"});
    for (size_t entry = 0; entry < ReportFigures::kBands; ++entry) {
        const int64_t deals = figures.deals.bands[entry];
        text += Row({BandNames()[entry], N(PatternGenerate::NormalScoreRanges[entry].minScore), N(deals),
                     Share(deals, figures.deals.Smart()), Share(deals, figures.deals.All())});
    }
    return text;
}

}  // namespace tools
