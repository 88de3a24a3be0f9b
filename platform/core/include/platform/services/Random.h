#pragma once
#include <cstdint>

namespace platform {

// Uniform random numbers for the game (clock-seeded unless a seed is set, e.g. by a test).
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static void InitState(uint64_t seed);
};

}  // namespace platform
