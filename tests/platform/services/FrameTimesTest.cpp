/*
 * Checks DurationHistogram against exact quantiles of the same values, and FrameTimes against a
 * short run of frames whose times are worked out by hand. FrameTimes turns the start and present
 * times it is given into two histograms, work and interval, from which its summary and JSON are
 * checked. The time points are fixed, so no result depends on the speed of the machine. The last
 * test writes the JSON to a real file and checks the error texts for paths that cannot be written.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/FrameTimes.h"

namespace platform::test {
namespace {

constexpr double kBin = DurationHistogram::kBinSeconds;

// The q-quantile by nearest rank, from every value kept and sorted.
double SortedQuantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    // For 997 values and q 0.5 the rank is ceil(498.5) = 499, at index 498. The lower bound of 1
    // keeps the index from wrapping when q is 0; the list must not be empty.
    const size_t rank = std::max<size_t>(1, size_t(std::ceil(q * double(values.size()))));
    return values[rank - 1];
}

// Against the exact quantiles of the same values: inside the range, never below the true value and less
// than a bin above it; past the range, the longest value.
TEST(FrameTimesTest, QuantilesMatchTheSortedValuesToOneBin) {
    struct Distribution {
        const char* what;
        int count;
        std::function<double(int)> value;  // of the i-th value added
    };
    // Spikes of 2 % are 20 values in 1000, so rank 990 for q 0.99 falls among them, while 10
    // stalls in 1000 leave that rank on the short value. In the out-of-order case 997 is prime, so
    // i * 379 modulo 997 takes each value from 0 to 996 once.
    const Distribution distributions[] = {
        {"one value", 1, [](int) { return 0.0167; }},
        {"steady 60 Hz", 600, [](int) { return 1 / 60.0; }},
        {"an even spread from 0 to 50 ms", 5001, [](int i) { return i * 1e-5; }},
        {"values on bin edges", 400, [](int i) { return (i % 40) * kBin; }},
        {"steady with 2 % spikes of 45 ms", 1000, [](int i) { return i % 50 == 7 ? 0.045 : 0.0166 + (i % 5) * 1e-5; }},
        {"a few stalls past the range", 1000, [](int i) { return i % 100 == 0 ? 1.5 + i * 1e-3 : 0.004; }},
        {"mostly past the range", 300, [](int i) { return 0.9 + i * 0.001; }},
        {"idle intervals of up to 0.9 s", 2000, [](int i) { return i % 10 == 0 ? 0.1 + i * 4e-4 : 1 / 60.0; }},
        {"added out of order", 997, [](int i) { return double((i * 379) % 997) * 7e-5; }},
        {"negative durations count as 0", 10, [](int i) { return i < 5 ? -0.001 : 0.002; }},
    };
    for (const Distribution& d : distributions) {
        DurationHistogram histogram;
        std::vector<double> values;
        for (int i = 0; i < d.count; ++i) {
            values.push_back(std::max(d.value(i), 0.0));
            histogram.Add(d.value(i));
        }
        EXPECT_EQ(histogram.count(), uint64_t(d.count)) << d.what;
        EXPECT_DOUBLE_EQ(histogram.max(), *std::max_element(values.begin(), values.end())) << d.what;
        for (const double q : {0.01, 0.5, 0.9, 0.99, 1.0}) {
            const double exact = SortedQuantile(values, q), read = histogram.Quantile(q);
            if (exact >= DurationHistogram::kRangeSeconds) {
                EXPECT_DOUBLE_EQ(read, histogram.max()) << d.what << ", q " << q;
            } else {
                EXPECT_GE(read, exact - 1e-12) << d.what << ", q " << q;
                EXPECT_LE(read, exact + kBin + 1e-12) << d.what << ", q " << q;
            }
        }
    }
    EXPECT_EQ(DurationHistogram().Quantile(0.5), 0.0);
}

// Each present gives one work time, from its frame's start, and every present after the first an interval.
TEST(FrameTimesTest, EachPresentCountsItsWorkAndTheIntervalSinceThePreviousOne) {
    using namespace std::chrono;
    FrameTimes times;
    const FrameTimes::Clock::time_point t0{};
    // Frames start every 20 ms and take 3 ms, except the third, which takes 12 ms and is presented late.
    for (int frame = 0; frame < 5; ++frame) {
        const auto start = t0 + milliseconds(20 * frame);
        times.Presented(start, start + milliseconds(frame == 2 ? 12 : 3));
    }
    // Presents fall at 3, 23, 52, 63 and 83 ms; the late third one lengthens the interval before
    // it and shortens the one after.
    EXPECT_EQ(times.frames(), 5u);
    EXPECT_EQ(times.work().count(), 5u);
    EXPECT_NEAR(times.work().max(), 0.012, 1e-9);
    EXPECT_NEAR(times.work().Quantile(0.5), 0.003, kBin);
    ASSERT_EQ(times.interval().count(), 4u);  // 20, 29, 11, 20 ms
    EXPECT_NEAR(times.interval().max(), 0.029, 1e-9);
    // Sorted, the intervals are 11, 20, 20 and 29 ms: q 0.25 is rank 1 and q 0.5 is rank 2.
    EXPECT_NEAR(times.interval().Quantile(0.25), 0.011, kBin);
    EXPECT_NEAR(times.interval().Quantile(0.5), 0.020, kBin);

    EXPECT_EQ(times.Summary(),
              "Window: 5 frames drawn, work median 3.0 ms, p99 12.0 ms, max 12.0 ms; "
              "interval median 20.0 ms, p99 29.0 ms, max 29.0 ms");
    const auto json = nlohmann::json::parse(times.Json());
    EXPECT_EQ(json["frames"], 5);
    EXPECT_DOUBLE_EQ(json["work_ms"]["median"].get<double>(), 3.0);
    EXPECT_DOUBLE_EQ(json["work_ms"]["max"].get<double>(), 12.0);
    EXPECT_DOUBLE_EQ(json["interval_ms"]["p99"].get<double>(), 29.0);
}

TEST(FrameTimesTest, WritesTheJsonToAFileOrSaysWhyNot) {
    namespace fs = std::filesystem;
    FrameTimes times;
    // A single present leaves the interval histogram empty, and the JSON has to be written all the
    // same.
    times.Presented({}, FrameTimes::Clock::time_point{} + std::chrono::milliseconds(4));
    const fs::path file = fs::temp_directory_path() / ("quellix-frame-times-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << "an older and longer file that is replaced";
    ASSERT_EQ(times.WriteJson(file.string()), "");
    std::ifstream in(file);
    std::string line, rest;
    std::getline(in, line);
    EXPECT_EQ(line, times.Json());
    EXPECT_FALSE(std::getline(in, rest));
    // Removed first so that the path below fails with a missing file; were it still there, the
    // error would be that it is not a directory.
    fs::remove(file);

    const std::string nowhere = (file / "no-folder" / "times.json").string();
    EXPECT_EQ(times.WriteJson(nowhere), "cannot write " + nowhere + ": No such file or directory");
    // On Linux /dev/full opens but refuses the data, so the error shows only if the write or flush
    // is checked.
    EXPECT_EQ(times.WriteJson("/dev/full"), "cannot write /dev/full: No space left on device");
}

}  // namespace
}  // namespace platform::test
