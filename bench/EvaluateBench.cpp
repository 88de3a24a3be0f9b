// Board evaluation and its terms, and one placement with its line clearing.
#include <array>

#include <benchmark/benchmark.h>

#include "bench/BenchBoards.h"
#include "engine/PatternManager.h"

using GameBrixoCore::GameBoard;

namespace {

// Empty, half full and crowded in turn, so no single board's branches or table entries stay hot.
std::array<GameBoard, 3> Mixed() { return {BenchBoards::Empty(), BenchBoards::HalfFull(), BenchBoards::Crowded()[0]}; }

template <typename Measure>
void CycleBoards(benchmark::State& state, Measure measure) {
    const std::array<GameBoard, 3> boards = Mixed();
    size_t i = 0;
    for (auto _ : state) {
        GameBoard board = boards[i];
        i = i == boards.size() - 1 ? 0 : i + 1;
        // The board's value is hidden from the optimiser, so the measure is computed afresh each time.
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(measure(board));
    }
}

void BM_Evaluate(benchmark::State& state) {
    CycleBoards(state, [](const GameBoard& b) { return b.Evaluate(); });
}
BENCHMARK(BM_Evaluate);

void BM_Alignments(benchmark::State& state) {
    CycleBoards(state, [](const GameBoard& b) { return b.Alignments(); });
}
BENCHMARK(BM_Alignments);

void BM_Compact(benchmark::State& state) {
    CycleBoards(state, [](const GameBoard& b) { return b.Compact(); });
}
BENCHMARK(BM_Compact);

struct Placement {
    GameBoard board;
    char16_t piece;
    int row;
    int column;
};

// Placements that fit: one on the empty board, one that completes row 3 and column 7 of a board
// prepared for it, and one on the half-full board wherever the piece first fits.
std::array<Placement, 3> Placements() {
    GameBoard lines = BenchBoards::Empty();
    for (int c = 0; c < 10; ++c)
        if (c != 7) lines.SetPosition(3, c);
    for (int r = 0; r < 10; ++r)
        if (r != 3) lines.SetPosition(r, 7);
    const GameBoard half = BenchBoards::HalfFull();
    int k = 0;
    while (half.CheckPosition(k / 10, k % 10)) ++k;
    return {Placement{BenchBoards::Empty(), u'O', 4, 4}, Placement{lines, u'.', 3, 7},
            Placement{half, u'.', k / 10, k % 10}};
}

void BM_PlaySingleMoveSimplify(benchmark::State& state) {
    const std::array<Placement, 3> placements = Placements();
    for (const Placement& p : placements)
        if (!p.board.Free(GameBrixoCore::PatternManager::GetPattern(p.piece), p.row, p.column))
            state.SkipWithError("a prepared placement does not fit");
    size_t i = 0;
    for (auto _ : state) {
        const Placement& p = placements[i];
        i = i == placements.size() - 1 ? 0 : i + 1;
        GameBoard board = p.board;
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(board.PlaySingleMove(p.piece, p.row, p.column, false));
        benchmark::DoNotOptimize(board.Simplify());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlaySingleMoveSimplify);

}  // namespace

BENCHMARK_MAIN();
