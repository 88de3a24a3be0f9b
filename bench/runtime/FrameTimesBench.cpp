// What the window pays per presented frame to keep its frame times: one call with two clock readings
// already taken, over the spread of durations a window sees (a few ms of work, 16.7 ms between presents,
// now and then a stall past the histogram's range).
#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/services/FrameTimes.h"

namespace {

using platform::FrameTimes;

void BM_FrameTimesPresented(benchmark::State& state) {
    FrameTimes times;
    FrameTimes::Clock::time_point start{};
    int frame = 0;
    for (auto _ : state) {
        const auto work = std::chrono::microseconds(frame % 97 == 0 ? 1200000 : 2000 + (frame * 37) % 3000);
        times.Presented(start, start + work);
        start += std::chrono::microseconds(16667);
        ++frame;
    }
    benchmark::DoNotOptimize(times.frames());
}
BENCHMARK(BM_FrameTimesPresented);

// Both figures of both histograms, as read once at exit.
void BM_FrameTimesSummary(benchmark::State& state) {
    FrameTimes times;
    FrameTimes::Clock::time_point start{};
    for (int frame = 0; frame < 100000; ++frame, start += std::chrono::microseconds(16667))
        times.Presented(start, start + std::chrono::microseconds(2000 + (frame * 37) % 3000));
    for (auto _ : state) benchmark::DoNotOptimize(times.Summary());
}
BENCHMARK(BM_FrameTimesSummary);

}  // namespace

BENCHMARK_MAIN();
