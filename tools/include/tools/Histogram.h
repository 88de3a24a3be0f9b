#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// Counts of whole numbers in bins of one round width (1, 2 or 5 times a power of ten), the narrowest
// that covers the values in at most a given number of bins; the first bin starts at a multiple of the
// width. A bin holds the values from `from` up to but not including `to`.
class Histogram {
public:
    struct Bin {
        int64_t from = 0;
        int64_t to = 0;
        int64_t count = 0;
        bool operator==(const Bin&) const = default;
    };

    // No bins for no values.
    static std::vector<Bin> Of(std::span<const int64_t> values, int maxBins);
    // The narrowest round width w with floor(high / w) - floor(low / w) + 1 <= maxBins (low <= high,
    // both at least 0).
    static int64_t RoundWidth(int64_t low, int64_t high, int maxBins);
};

}  // namespace tools
