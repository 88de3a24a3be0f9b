#pragma once
// Small builders for engine boards shared by the engine suites.
#include <initializer_list>
#include <vector>

#include "engine/GameBoard.h"
#include "engine/Position.h"
#include "engine/UniformRandom.h"

namespace TestBoards {

using GameBrixoCore::GameBoard;
using GameBrixoCore::Position;

// A board of the given size after Init (outside cells filled on a board smaller than 10).
inline GameBoard Inited(int size) {
    GameBoard board(size);
    board.Init();
    return board;
}

// An Init'ed board with the given cells filled and every counter back to 0, so that a test sees
// only the score its own moves add.
inline GameBoard WithCells(int size, std::initializer_list<Position> cells) {
    GameBoard board = Inited(size);
    for (const Position& p : cells) board.SetPosition(p.row, p.column);
    board.score = 0;
    return board;
}

// Every cell of the 10 x 10 grid filled except the given holes (inside the size square), counters 0.
inline GameBoard FullExcept(int size, std::initializer_list<Position> holes) {
    GameBoard board = Inited(size);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) board.SetPosition(r, c);
    for (const Position& p : holes) board.FreePosition(p.row, p.column);
    board.score = 0;
    return board;
}

// The filled cells of the 10 x 10 grid, row by row.
inline std::vector<Position> FilledCells(const GameBoard& board) {
    std::vector<Position> cells;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (board.CheckPosition(r, c)) cells.emplace_back(r, c);
    return cells;
}

// An Init'ed board whose inner cells are each filled with probability percent / 100, counters 0.
inline GameBoard RandomInner(GameBrixoCore::UniformRandom& random, int size, int percent) {
    GameBoard board = Inited(size);
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            if (random.Next(0, 100) < percent) board.SetPosition(r, c);
    board.score = 0;
    return board;
}

// A size-10 board with at least minFilled cells, none of its lines full (as a real game leaves it
// between moves), counters 0.
inline GameBoard Crowded(GameBrixoCore::UniformRandom& random, int minFilled) {
    for (;;) {
        GameBoard board = RandomInner(random, 10, 70);
        bool anyFull = false;
        for (int i = 0; i < 10 && !anyFull; ++i) {
            bool rowFull = true, columnFull = true;
            for (int j = 0; j < 10; ++j) {
                rowFull = rowFull && board.CheckPosition(i, j);
                columnFull = columnFull && board.CheckPosition(j, i);
            }
            anyFull = rowFull || columnFull;
        }
        if (!anyFull && board.BitCount() >= minFilled) return board;
    }
}

}  // namespace TestBoards
