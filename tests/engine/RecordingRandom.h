#pragma once
#include <utility>
#include <vector>

#include "engine/IRandom.h"
#include "engine/UniformRandom.h"

// A seeded uniform source that remembers the range of every draw it was asked for.
class RecordingRandom final : public GameBrixoCore::IRandom {
public:
    explicit RecordingRandom(uint64_t seed) : source_(seed) {}

    int Next(int minValue, int maxValue) override {
        ranges.emplace_back(minValue, maxValue);
        return source_.Next(minValue, maxValue);
    }

    std::vector<std::pair<int, int>> ranges;

private:
    GameBrixoCore::UniformRandom source_;
};
