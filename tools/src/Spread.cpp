/*
 * Summarises a set of integers as minimum, quartiles and maximum, working on a sorted copy so the
 * caller's data keeps its order. Empty input gives a value-initialised result.
 */
#include "tools/Spread.h"

#include <algorithm>
#include <vector>

namespace tools {

namespace {

double Quantile(const std::vector<int64_t>& sorted, double q) {
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<size_t>(position);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    const double t = position - static_cast<double>(below);
    return static_cast<double>(sorted[below]) * (1 - t) + static_cast<double>(sorted[above]) * t;
}

}  // namespace

Spread Spread::Of(std::span<const int64_t> values) {
    if (values.empty()) return {};
    std::vector<int64_t> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    return {static_cast<double>(sorted.front()), Quantile(sorted, 0.25), Quantile(sorted, 0.5), Quantile(sorted, 0.75),
            static_cast<double>(sorted.back())};
}

}  // namespace tools
