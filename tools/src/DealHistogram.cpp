/*
 * Counts random and smart deals by score in equal bins, widened tenfold whenever a score would
 * need too many of them. Histograms filled apart can be merged, and the counts are read out as
 * bands. In a bin, index 0 holds random deals and index 1 smart ones.
 */
#include "tools/DealHistogram.h"

#include <algorithm>
#include <stdexcept>

namespace tools {

void DealHistogram::Add(int32_t score, bool smart) {
    while (score / width_ >= kMaxBins) Widen(width_ * 10);
    const auto bin = static_cast<size_t>(score / width_);
    if (bin >= bins_.size()) bins_.resize(bin + 1);
    ++bins_[bin][smart ? 1 : 0];
    highest_ = std::max<int64_t>(highest_, score);
}

void DealHistogram::Merge(const DealHistogram& other) {
    // Both widths are powers of ten: the narrower divides the wider.
    Widen(std::max(width_, other.width_));
    for (size_t i = 0; i < other.bins_.size(); ++i) {
        const auto bin = static_cast<size_t>(static_cast<int64_t>(i) * other.width_ / width_);
        if (bin >= bins_.size()) bins_.resize(bin + 1);
        for (int kind = 0; kind < 2; ++kind) bins_[bin][kind] += other.bins_[i][kind];
    }
    highest_ = std::max(highest_, other.highest_);
}

// Regroups the counts by where each old bin starts: 25 bins of width 10 become 3 of width 100, and
// bin 24, starting at 240, lands in bin 2. The new width must be a multiple of the old, or a bin
// would straddle two.
void DealHistogram::Widen(int64_t width) {
    if (width == width_) return;
    std::vector<std::array<int64_t, 2>> wider(bins_.empty() ? 0 : (bins_.size() - 1) * width_ / width + 1);
    for (size_t i = 0; i < bins_.size(); ++i) {
        const auto bin = static_cast<size_t>(static_cast<int64_t>(i) * width_ / width);
        for (int kind = 0; kind < 2; ++kind) wider[bin][kind] += bins_[i][kind];
    }
    bins_ = std::move(wider);
    width_ = width;
}

// Requires a multiple of width_, so that each bin lies within one band. With highest_ 250 and
// width 100 the bands start at 0, 100 and 200.
std::vector<DealHistogram::Band> DealHistogram::Bands(int64_t width) const {
    if (width <= 0 || width % width_ != 0)
        throw std::logic_error("score bands must be a whole number of the histogram's bins wide");
    std::vector<Band> bands(highest_ < 0 ? 0 : static_cast<size_t>(highest_ / width + 1));
    for (size_t b = 0; b < bands.size(); ++b) {
        bands[b].from = static_cast<int64_t>(b) * width;
        bands[b].to = bands[b].from + width;
    }
    for (size_t i = 0; i < bins_.size(); ++i) {
        Band& band = bands[static_cast<size_t>(static_cast<int64_t>(i) * width_ / width)];
        band.random += bins_[i][0];
        band.smart += bins_[i][1];
    }
    return bands;
}

}  // namespace tools
