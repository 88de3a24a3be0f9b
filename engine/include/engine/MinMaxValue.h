#pragma once
#include <cstdint>

namespace GameBrixoCore {

// The half-open range [min, max) of one uniform draw.
class MinMaxValue {
public:
    constexpr MinMaxValue(int32_t minValue, int32_t maxValue) : min(minValue), max(maxValue) {}
    constexpr int32_t GetMin() const { return min; }
    constexpr int32_t GetMax() const { return max; }

private:
    int32_t min;
    int32_t max;
};

}  // namespace GameBrixoCore
