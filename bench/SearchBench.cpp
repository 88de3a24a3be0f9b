// Move search: the best placement of one piece, and of a set of three over their orders.
#include <benchmark/benchmark.h>

#include "bench/BenchBoards.h"
#include "engine/SearchMove.h"

using GameBrixoCore::GameBoard;

namespace {

void SingleMove(benchmark::State& state, char16_t piece) {
    GameBoard board = BenchBoards::Empty();
    GameBrixoCore::SearchMove search;
    for (auto _ : state) {
        // Makes the compiler treat the board as changed, so it cannot compute the search once and
        // reuse the result.
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(search.EvaluateSingleMove(board, piece));
    }
    // Read once after the loop and divided by the iteration count: a total of 1000 over 10
    // iterations is reported as 100.
    state.counters["evaluations"] = benchmark::Counter(search.nevals, benchmark::Counter::kAvgIterations);
}

void BM_EvaluateSingleMove_Dot_Empty(benchmark::State& state) { SingleMove(state, u'.'); }
BENCHMARK(BM_EvaluateSingleMove_Dot_Empty);

void BM_EvaluateSingleMove_O_Empty(benchmark::State& state) { SingleMove(state, u'O'); }
BENCHMARK(BM_EvaluateSingleMove_O_Empty);

// The board is taken by value, so the shared crowded list is never handed to the search itself.
void BestMove(benchmark::State& state, GameBoard board) {
    // Three different shapes, so all six orders are searched.
    const GameBrixoCore::PieceSet pieces{u'R', u'.', u'H'};
    GameBrixoCore::SearchMove search;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(search.SearchBestMove(board, pieces));
    }
    state.counters["evaluations"] = benchmark::Counter(search.nevals, benchmark::Counter::kAvgIterations);
}

void BM_SearchBestMove_Empty(benchmark::State& state) { BestMove(state, BenchBoards::Empty()); }
BENCHMARK(BM_SearchBestMove_Empty);

// Searches only the first crowded position, so the figure is for that board and not a mean over
// the list.
void BM_SearchBestMove_Crowded(benchmark::State& state) { BestMove(state, BenchBoards::Crowded()[0]); }
BENCHMARK(BM_SearchBestMove_Crowded);

}  // namespace

BENCHMARK_MAIN();
