#pragma once
#include <cstdint>

namespace GameBrixoCore {

// From minScore on, the generator returns a random candidate from [minIndex, maxIndex) of its ranking.
struct ScoreRange {
    int32_t minScore = 0;
    int32_t minIndex = 0;
    int32_t maxIndex = 0;

    constexpr ScoreRange() = default;
    constexpr ScoreRange(int32_t score, int32_t lo, int32_t hi) : minScore(score), minIndex(lo), maxIndex(hi) {}
};

}  // namespace GameBrixoCore
