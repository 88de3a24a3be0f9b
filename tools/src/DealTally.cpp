#include "tools/DealTally.h"

#include <stdexcept>

namespace tools {

// A smart deal always falls in an entry: the first one starts at score 0 and scores are never negative.
static_assert(GameBrixoCore::PatternGenerate::NormalScoreRanges[0].minScore == 0);

void DealTally::Add(const GameBrixoCore::DealChoice& choice) {
    if (!choice.smart) {
        ++random;
        return;
    }
    if (choice.scoreEntry < 0 || static_cast<size_t>(choice.scoreEntry) >= kBands)
        throw std::logic_error("a smart deal names no score range entry of the game's configuration");
    ++bands[static_cast<size_t>(choice.scoreEntry)];
}

DealTally& DealTally::operator+=(const DealTally& other) {
    random += other.random;
    for (size_t band = 0; band < kBands; ++band) bands[band] += other.bands[band];
    return *this;
}

int64_t DealTally::Smart() const {
    int64_t smart = 0;
    for (const int64_t count : bands) smart += count;
    return smart;
}

}  // namespace tools
