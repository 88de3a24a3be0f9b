#pragma once
#include <cstdint>
#include <vector>

#include "tools/DealHistogram.h"
#include "tools/DealTally.h"
#include "tools/Histogram.h"
#include "tools/PlayedGames.h"
#include "tools/Spread.h"

namespace tools {

// The figures of a difficulty report, all from its games alone (the same games give the same figures):
// the distributions of final scores and of game lengths in deals, the deals of each score band split
// into random draws and smart generations, and the smart deals by the score range entry (generation
// band) that picked their set.
struct ReportFigures {
    static constexpr int kMaxBins = 20;
    static constexpr size_t kBands = DealTally::kBands;

    int64_t games = 0;
    Spread score;
    Spread length;  // in deals
    std::vector<Histogram::Bin> scores;
    std::vector<Histogram::Bin> lengths;
    std::vector<DealHistogram::Band> dealsByScore;  // bands of one round width from score 0
    DealTally deals;

    static ReportFigures Of(const PlayedGames& played);
};

}  // namespace tools
