#pragma once
#include <cstdint>

#include "engine/IRandom.h"

namespace GameBrixoCore {

// SplitMix64 with an unbiased range reduction: the same seed gives the same draws on every machine.
class UniformRandom final : public IRandom {
public:
    explicit UniformRandom(uint64_t seed) : state_(seed) {}
    // Seeded from the millisecond tick count, as every generation's own source is by default.
    static UniformRandom ClockSeeded();

    int Next(int minValue, int maxValue) override;
    uint64_t NextU64();

private:
    uint64_t state_;
};

}  // namespace GameBrixoCore
