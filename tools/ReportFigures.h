#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/PatternGenerate.h"
#include "tools/GameResult.h"
#include "tools/Histogram.h"
#include "tools/Spread.h"

// The figures of a difficulty report, all from its games alone (the same games give the same figures):
// the distributions of final scores and of game lengths in deals, the deals of each score band split
// into random draws and smart generations, and the smart deals by the score range entry (generation
// band) that picked their set.
struct ReportFigures {
    static constexpr int kMaxBins = 20;
    static constexpr size_t kBands = GameBrixoCore::PatternGenerate::NormalScoreRanges.size();

    // The deals dealt while the board's score was in [from, to).
    struct ScoreBand {
        int64_t from = 0;
        int64_t to = 0;
        int64_t random = 0;
        int64_t smart = 0;
    };

    int64_t games = 0;
    Spread score;
    Spread length;  // in deals
    std::vector<Histogram::Bin> scores;
    std::vector<Histogram::Bin> lengths;
    std::vector<ScoreBand> dealsByScore;  // bands of one round width from score 0
    // Deals by the way they were chosen.
    struct Tally {
        int64_t random = 0;
        std::array<int64_t, kBands> bands{};  // smart deals by the entry that picked them
        int64_t Smart() const;
        int64_t All() const { return random + Smart(); }
    };
    Tally deals;

    // Every game must have its deal log (dealt inline); std::logic_error for a smart deal that names
    // no entry of the game's score ranges.
    static ReportFigures Of(const std::vector<GameResult>& games);
    static Tally Count(const std::vector<GameResult::Deal>& deals);
};
