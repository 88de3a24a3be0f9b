/*
 * Sorts values into equal bins of a round width, with edges at multiples of that width.
 */
#include "tools/Histogram.h"

#include <algorithm>

namespace tools {

// Tries 1, 2, 5, 10, 20, 50 and so on until the range fits. For 120 to 980 in at most 10 bins, 50
// needs 18 and 100 needs 9, so 100 is returned. maxBins must be at least 1, as the count never
// drops below that.
int64_t Histogram::RoundWidth(int64_t low, int64_t high, int maxBins) {
    for (int64_t decade = 1;; decade *= 10)
        for (const int64_t step : {1, 2, 5}) {
            const int64_t width = step * decade;
            if (high / width - low / width + 1 <= maxBins) return width;
        }
}

std::vector<Histogram::Bin> Histogram::Of(std::span<const int64_t> values, int maxBins) {
    if (values.empty()) return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const int64_t width = RoundWidth(*low, *high, maxBins);
    const int64_t first = *low / width;
    std::vector<Bin> bins(static_cast<size_t>(*high / width - first + 1));
    for (size_t i = 0; i < bins.size(); ++i) {
        bins[i].from = (first + static_cast<int64_t>(i)) * width;
        bins[i].to = bins[i].from + width;
    }
    for (const int64_t value : values) ++bins[static_cast<size_t>(value / width - first)].count;
    return bins;
}

}  // namespace tools
