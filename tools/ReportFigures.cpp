/*
 * Condenses played games into the report's figures. A first pass collects scores and lengths; the
 * deal bands are then sized from the highest deal score, and only after that can a second pass
 * sort each deal into them. Deal figures come from the games' deal logs, so a game with an empty
 * log counts in the score and length figures alone.
 */
#include "tools/ReportFigures.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A smart deal always falls in an entry: the first one starts at score 0 and scores are never negative.
static_assert(GameBrixoCore::PatternGenerate::NormalScoreRanges[0].minScore == 0);

// The extra band holds the highest score itself: with a width of 100, a highest score of 900 needs
// 900 / 100 + 1 = 10 bands, the last from 900 to 1000.
std::vector<ReportFigures::ScoreBand> BandsUpTo(int64_t highestScore) {
    const int64_t width = Histogram::RoundWidth(0, highestScore, ReportFigures::kMaxBins);
    std::vector<ReportFigures::ScoreBand> bands(static_cast<size_t>(highestScore / width + 1));
    for (size_t i = 0; i < bands.size(); ++i) {
        bands[i].from = static_cast<int64_t>(i) * width;
        bands[i].to = bands[i].from + width;
    }
    return bands;
}

// Returns 0 when no deal was logged, which still gives one band.
int64_t HighestDealScore(const std::vector<GameResult>& games) {
    int64_t highest = 0;
    for (const GameResult& game : games)
        for (const GameResult::Deal& deal : game.dealLog) highest = std::max<int64_t>(highest, deal.score);
    return highest;
}

// With a width of 100 a score of 250 goes to band 2. The bands must have been built for a highest
// score no lower than this deal's, or the index runs past the end.
void CountByScore(std::vector<ReportFigures::ScoreBand>& bands, const GameResult::Deal& deal) {
    const int64_t width = bands.front().to;  // the bands start at 0
    ReportFigures::ScoreBand& band = bands[static_cast<size_t>(deal.score / width)];
    ++(deal.choice.smart ? band.smart : band.random);
}

}  // namespace

ReportFigures ReportFigures::Of(const std::vector<GameResult>& games) {
    ReportFigures figures;
    figures.games = static_cast<int64_t>(games.size());
    std::vector<int64_t> scores, lengths;
    for (const GameResult& game : games) {
        scores.push_back(game.score);
        lengths.push_back(game.deals);
    }
    figures.score = Spread::Of(scores);
    figures.length = Spread::Of(lengths);
    figures.scores = Histogram::Of(scores, kMaxBins);
    figures.lengths = Histogram::Of(lengths, kMaxBins);
    figures.dealsByScore = BandsUpTo(HighestDealScore(games));
    for (const GameResult& game : games) {
        const Tally tally = Count(game.dealLog);
        figures.deals.random += tally.random;
        for (size_t entry = 0; entry < kBands; ++entry) figures.deals.bands[entry] += tally.bands[entry];
        for (const GameResult::Deal& deal : game.dealLog) CountByScore(figures.dealsByScore, deal);
    }
    return figures;
}

// The entry matters only for smart deals and is checked before it becomes an index; one out of
// range throws rather than going uncounted.
ReportFigures::Tally ReportFigures::Count(const std::vector<GameResult::Deal>& deals) {
    Tally tally;
    for (const GameResult::Deal& deal : deals) {
        const int32_t entry = deal.choice.scoreEntry;
        if (!deal.choice.smart)
            ++tally.random;
        else if (entry >= 0 && static_cast<size_t>(entry) < kBands)
            ++tally.bands[static_cast<size_t>(entry)];
        else
            throw std::logic_error("a smart deal names no score range entry of the game's configuration");
    }
    return tally;
}

int64_t ReportFigures::Tally::Smart() const {
    int64_t smart = 0;
    for (const int64_t count : bands) smart += count;
    return smart;
}
