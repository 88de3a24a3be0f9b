#pragma once
#include <cstdint>

namespace platform {

// Uniform random numbers for the game (clock-seeded unless a seed is set, e.g. by a test).
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    // The same draw over a range wider than an int: for bounds that fit an int it gives what the int
    // version gives from the same state.
    static int64_t Range(int64_t minInclusive, int64_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static void InitState(uint64_t seed);
};

}  // namespace platform
