// Smart piece generation: on the empty board (the most placements to try) and over the recorded
// crowded positions, each generation with a fixed seed so every run does the same work.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchBoards.h"
#include "engine/PatternGenerate.h"
#include "engine/UniformRandom.h"

using GameBrixoCore::GameBoard;
using GameBrixoCore::PatternGenerate;

namespace {

void BM_SmartGeneratePattern_Empty(benchmark::State& state) {
    GameBoard board = BenchBoards::Empty();
    for (auto _ : state) {
        GameBrixoCore::UniformRandom random(1);
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(PatternGenerate::SmartGeneratePattern(board, false, random));
    }
}
BENCHMARK(BM_SmartGeneratePattern_Empty)->Unit(benchmark::kMicrosecond);

// One iteration generates for every crowded position; "per_generation" is the mean time of one.
void BM_SmartGeneratePattern_Crowded(benchmark::State& state) {
    const std::vector<GameBoard>& boards = BenchBoards::Crowded();
    for (auto _ : state) {
        for (size_t i = 0; i < boards.size(); ++i) {
            GameBrixoCore::UniformRandom random(i);
            GameBoard board = boards[i];
            benchmark::DoNotOptimize(board);
            benchmark::DoNotOptimize(PatternGenerate::SmartGeneratePattern(board, false, random));
        }
    }
    const auto positions = static_cast<double>(boards.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(boards.size()));
    state.counters["positions"] = positions;
    state.counters["per_generation"] =
        benchmark::Counter(positions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SmartGeneratePattern_Crowded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
