#pragma once
#include <cstdint>
#include <span>

namespace tools {

// Where a set of numbers lies: its least, its quartiles and median, and its greatest. A quantile q is
// read at position q * (n - 1) of the sorted values, between two of them linearly, so the median of
// an even count is the mean of the middle two.
struct Spread {
    double low = 0;
    double lowerQuartile = 0;
    double median = 0;
    double upperQuartile = 0;
    double high = 0;

    // All zeros for no values.
    static Spread Of(std::span<const int64_t> values);
};

}  // namespace tools
