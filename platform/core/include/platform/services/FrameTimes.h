#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Durations counted in bins of kBinSeconds up to kRangeSeconds, and every longer one in one overflow bin:
// adding one is an index and an increment, never an allocation, however long the game runs. A quantile
// read back is exact to one bin width inside the range; one that falls in the overflow bin is the longest
// duration added, the only figure known there.
class DurationHistogram {
public:
    static constexpr double kBinSeconds = 0.0001;  // 0.1 ms
    // Up to 1 s: a frame's work stays far below it, but the interval between presents grows while the
    // picture stands still (a scene where nothing changed is not drawn again).
    static constexpr int kBins = 10000;
    static constexpr double kRangeSeconds = kBinSeconds * kBins;

    void Add(double seconds);  // a negative duration (a clock that stepped back) counts as 0
    uint64_t count() const { return count_; }
    double max() const { return max_; }
    // The q-quantile (0 < q <= 1) by nearest rank, the ceil(q * count)-th shortest duration added, given as
    // the upper edge of its bin and never above max(): between the true value and one bin width above it.
    // 0 when nothing was added.
    double Quantile(double q) const;

private:
    // The last one: longer than kRangeSeconds. 32 bits a bin hold two years of frames at 60 Hz.
    std::array<uint32_t, kBins + 1> bins_{};
    uint64_t count_ = 0;
    double max_ = 0;
};

// The window's frame times: for each presented frame, its work (from the start of the frame to the present
// returning) and the interval since the previous present. The figures are read at exit, as one log line
// (Summary) or one JSON object (Json): frames, then median, 99th percentile and longest of each, in ms.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    void Presented(Clock::time_point frameStart, Clock::time_point presented);
    uint64_t frames() const { return work_.count(); }
    const DurationHistogram& work() const { return work_; }
    const DurationHistogram& interval() const { return interval_; }

    // "Window: N frames drawn, work median X ms, p99 Y ms, max Z ms; interval median X ms, p99 Y ms, max Z ms"
    std::string Summary() const;
    // {"frames":N,"work_ms":{"median":X,"p99":Y,"max":Z},"interval_ms":{"median":X,"p99":Y,"max":Z}}
    std::string Json() const;
    // Writes Json() and a newline to `path`, replacing what was there; empty, or why it could not.
    std::string WriteJson(const std::string& path) const;

private:
    DurationHistogram work_;
    DurationHistogram interval_;
    std::optional<Clock::time_point> lastPresent_;
};

}  // namespace platform
