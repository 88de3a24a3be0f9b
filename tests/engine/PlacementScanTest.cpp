#include <bit>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/GameBoard.h"
#include "engine/PatternManager.h"
#include "engine/PlacementScan.h"
#include "engine/UniformRandom.h"

using namespace GameBrixoCore;

namespace {

uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

// A board of the given size with about `filled` random cells, optionally with whole lines completed
// so that placements clear lines (or the base board already holds full lines).
GameBoard RandomBoard(UniformRandom& random, int size, int filled, int fullLines) {
    GameBoard board(size);
    board.Init();
    for (int i = 0; i < filled; ++i) board.SetPosition(random.Next(0, size), random.Next(0, size));
    for (int l = 0; l < fullLines; ++l) {
        const int line = random.Next(0, size);
        const bool row = random.Next(0, 2) == 0;
        for (int k = 0; k < size; ++k) row ? board.SetPosition(line, k) : board.SetPosition(k, line);
    }
    board.score = random.Next(0, 3000);
    return board;
}

}  // namespace

// The incremental scan must give the very same move as playing and evaluating every copy: the same
// position, the same double to the last bit, the same board and the same number of evaluations.
TEST(PlacementScan, AgreesExactlyWithPlayingEveryPosition) {
    UniformRandom random(20261222);
    int compared = 0;
    for (int size : {10, 9, 8, 6, 5}) {
        for (int round = 0; round < 150; ++round) {
            const int filled = random.Next(0, size * size);
            const int fullLines = round % 5 == 0 ? 1 : 0;
            const GameBoard board = RandomBoard(random, size, filled, fullLines);
            for (const Pattern& pattern : PatternManager::PAT) {
                SCOPED_TRACE(testing::Message() << "size " << size << " round " << round << " piece "
                                                << static_cast<char>(pattern.GetName()));
                uint32_t fastEvals = 0, plainEvals = 0;
                const SingleMove fast = PlacementScan::Best(board, pattern, pattern.GetName(), fastEvals);
                const SingleMove plain = PlacementScan::PlayEach(board, pattern, pattern.GetName(), plainEvals);
                ASSERT_EQ(fastEvals, plainEvals);
                ASSERT_EQ(fast.row, plain.row);
                ASSERT_EQ(fast.column, plain.column);
                ASSERT_EQ(Bits(fast.eval), Bits(plain.eval));
                ASSERT_TRUE(fast.gameBoard == plain.gameBoard);
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 5 * 150 * 20);
}

// Placements that complete a row and a column at once take the clearing path.
TEST(PlacementScan, ClearingPlacementScoresTheBonus) {
    GameBoard board(10);
    board.Init();
    for (int k = 0; k < 10; ++k) {
        if (k != 7) board.SetPosition(3, k);
        if (k != 3) board.SetPosition(k, 7);
    }
    board.score = 0;
    uint32_t evals = 0;
    const SingleMove best = PlacementScan::Best(board, PatternManager::GetPattern(u'.'), u'.', evals);
    EXPECT_EQ(best.row, 3);
    EXPECT_EQ(best.column, 7);
    EXPECT_EQ(best.gameBoard.BitCount(), 0);
    EXPECT_EQ(best.gameBoard.score, 1 + 30);
    EXPECT_EQ(evals, 100u - 19u + 1u);
}
