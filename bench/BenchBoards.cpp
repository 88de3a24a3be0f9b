#include "bench/BenchBoards.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "engine/GameBoardAligns.h"
#include "tools/PositionFile.h"
#include "engine/UniformRandom.h"

using GameBrixoCore::GameBoard;

GameBoard BenchBoards::Empty() {
    GameBoard board(10);
    board.Init();
    return board;
}

GameBoard BenchBoards::HalfFull() {
    // Draw cells until 50 are filled, skipping any that would complete a row or a column.
    GameBoard board = Empty();
    GameBrixoCore::UniformRandom random(2024);
    while (board.BitCount() < 50) {
        const int row = random.Next(0, 10), column = random.Next(0, 10);
        GameBoard next = board;
        if (!next.SetPosition(row, column)) continue;
        const GameBrixoCore::RowColumnResult full = next.CheckEat();
        if (full.listRow.empty() && full.listCol.empty()) board = next;
    }
    board.score = 0;
    return board;
}

const std::vector<GameBoard>& BenchBoards::Crowded() {
    static const std::vector<GameBoard> boards = [] {
        try {
            std::vector<GameBoard> read = PositionFile::Read(QUELLIX_CROWDED_POSITIONS);
            if (read.empty()) throw std::runtime_error(std::string(QUELLIX_CROWDED_POSITIONS) + ": no positions");
            return read;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::exit(1);
        }
    }();
    return boards;
}
