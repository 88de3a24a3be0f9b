/*
 * Supplies boards for benchmarks: an empty one of size 10, a half-full one and a crowded set built
 * on first use and then shared.
 */
#include "bench/BenchBoards.h"

#include "engine/UniformRandom.h"
#include "tools/BenchPositions.h"

using namespace tools;

using GameBrixoCore::GameBoard;

GameBoard BenchBoards::Empty() {
    GameBoard board(10);
    board.Init();
    return board;
}

GameBoard BenchBoards::HalfFull() {
    // Draw cells until 50 are filled, skipping any that would complete a row or a column.
    GameBoard board = Empty();
    // The fixed seed makes the same cells come up on each run, so timings compare like with like.
    GameBrixoCore::UniformRandom random(2024);
    while (board.BitCount() < 50) {
        const int row = random.Next(0, 10), column = random.Next(0, 10);
        // Tried on a copy, so a rejected cell leaves the board untouched.
        GameBoard next = board;
        if (!next.SetPosition(row, column)) continue;
        const GameBrixoCore::RowColumnResult full = next.CheckEat();
        if (full.listRow.empty() && full.listCol.empty()) board = next;
    }
    board.score = 0;
    return board;
}

const std::vector<GameBoard>& BenchBoards::Crowded() {
    static const std::vector<GameBoard> boards = BenchPositions::Crowded();
    return boards;
}
