#include "platform/services/Random.h"

#include <chrono>
#include <limits>
#include <random>

namespace platform {

namespace {

// mt19937_64's output is fixed by the C++ standard, and the mappings below are our own, so a seeded
// sequence is the same with every standard library (desktop and phone builds alike). Main thread only.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return engine;
}

// Uniform in [0, bound) without modulo bias: the 2^64 mod bound highest draws are redrawn.
uint64_t Below(uint64_t bound) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const uint64_t excess = (kMax % bound + 1) % bound;
    uint64_t draw;
    do draw = Engine()();
    while (draw > kMax - excess);
    return draw % bound;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    return static_cast<int>(Range(static_cast<int64_t>(minInclusive), static_cast<int64_t>(maxExclusive)));
}

int64_t Random::Range(int64_t minInclusive, int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned arithmetic: the span of the widest range does not fit an int64_t.
    const uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + Below(span));
}

// 2^24 + 1 equally likely steps from 0 to 1, both ends included: every step is an exact float.
float Random::value() {
    constexpr uint64_t kSteps = uint64_t{1} << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float result = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding may step just past the upper end; the range is closed, so keep it inside.
    if (minInclusive <= maxInclusive) return result > maxInclusive ? maxInclusive : result;
    return result < maxInclusive ? maxInclusive : result;
}

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

}  // namespace platform
