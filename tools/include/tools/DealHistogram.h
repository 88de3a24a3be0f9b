#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tools {

// Deals counted by the score they were dealt at, random draws and smart generations apart, in exact
// counts and bounded memory however many games go in. The bins are a power of ten wide, the narrowest
// that keeps them at most kMaxBins from score 0: when a higher score comes they widen tenfold, merging.
class DealHistogram {
public:
    static constexpr int64_t kMaxBins = 20000;

    // The deals dealt at scores from `from` up to but not including `to`.
    struct Band {
        int64_t from = 0;
        int64_t to = 0;
        int64_t random = 0;
        int64_t smart = 0;
        bool operator==(const Band&) const = default;
    };

    void Add(int32_t score, bool smart);  // score >= 0
    void Merge(const DealHistogram& other);

    int64_t Highest() const { return highest_; }  // the highest score added; -1 before the first
    int64_t BinWidth() const { return width_; }
    // The deals in bands of `width` from 0 up to the band of the highest score; std::logic_error
    // unless width is a multiple of BinWidth().
    std::vector<Band> Bands(int64_t width) const;

private:
    void Widen(int64_t width);

    int64_t width_ = 1;
    int64_t highest_ = -1;
    std::vector<std::array<int64_t, 2>> bins_;  // random, smart
};

}  // namespace tools
