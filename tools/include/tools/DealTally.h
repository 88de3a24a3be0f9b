#pragma once
#include <array>
#include <cstdint>

#include "engine/DealChoice.h"
#include "engine/PatternGenerate.h"

namespace tools {

// Deals counted by the way they were chosen: the random draw, or the smart generation by the score
// range entry (generation band) that picked the set.
struct DealTally {
    static constexpr size_t kBands = GameBrixoCore::PatternGenerate::NormalScoreRanges.size();

    int64_t random = 0;
    std::array<int64_t, kBands> bands{};

    // std::logic_error for a smart deal that names no entry of the game's score ranges.
    void Add(const GameBrixoCore::DealChoice& choice);
    DealTally& operator+=(const DealTally& other);
    int64_t Smart() const;
    int64_t All() const { return random + Smart(); }
    bool operator==(const DealTally&) const = default;
};

}  // namespace tools
