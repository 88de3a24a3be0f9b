#include "tools/ReportFigures.h"

#include <algorithm>

namespace tools {

ReportFigures ReportFigures::Of(const PlayedGames& played) {
    ReportFigures figures;
    figures.games = static_cast<int64_t>(played.games.size());
    std::vector<int64_t> scores, lengths;
    for (const GameResult& game : played.games) {
        scores.push_back(game.score);
        lengths.push_back(game.deals);
    }
    figures.score = Spread::Of(scores);
    figures.length = Spread::Of(lengths);
    figures.scores = Histogram::Of(scores, kMaxBins);
    figures.lengths = Histogram::Of(lengths, kMaxBins);
    // A round width of at least a twentieth of the highest score is a multiple of the histogram's bins,
    // which are at most a two-thousandth of it wide.
    const int64_t highest = std::max<int64_t>(played.deals.Highest(), 0);
    figures.dealsByScore = played.deals.Bands(Histogram::RoundWidth(0, highest, kMaxBins));
    for (const DealTally& tally : played.tallies) figures.deals += tally;
    return figures;
}

}  // namespace tools
