// The board evaluation, pinned to the last bit: the free-cell difference and the compactness are
// single-precision figures, the rest double.
#include <functional>

#include <gtest/gtest.h>

#include "engine/GameBoard.h"
#include "engine/GameBoardAligns.h"
#include "engine/GameGlobal.h"
#include "engine/UniformRandom.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;
using TestBoards::Inited;

namespace {

// Compactness is 1 less the boundaries per size * (size - 1). The division is done in float and
// only then widened, because the tests compare with EXPECT_EQ and 79/90 rounds differently in
// double.
double CompactOf(int size, int boundaries) {
    const float x = static_cast<float>(size * (size - 1));
    return static_cast<double>((x - static_cast<float>(boundaries)) / x);
}

// The divisor is formed in float but the division is done in double. For size 10 it is 20 * 81 =
// 1620, which a float holds exactly, so a single filled cell with 2 squares gives 2/1620.
double AlignmentsOf(int size, int squares) {
    const float divisor = static_cast<float>(2 * size) * static_cast<float>((size - 1) * (size - 1));
    return static_cast<double>(squares) / static_cast<double>(divisor);
}

// The filled cells of the whole board are taken from size * size, so outside cells lower the free
// count: a new size-8 board has 64 - 36 = 28. Keep the order of the additions, as another order
// could change the last bit.
double EvaluateOf(const GameBoard& b, double alignments, double compact) {
    const float free = static_cast<float>(b.size * b.size) - static_cast<float>(b.BitCount());
    return ((GameGlobal::W_free * static_cast<double>(free) + 0.0) + 0.0) + GameGlobal::W_a * alignments +
           GameGlobal::W_c * compact;
}

// ---- the reference: the rules written out plainly ------------------------------------------------------

// Sum over the rows and columns of the size square of (filled cells)^2, cell by cell.
int SquaredLineFill(const GameBoard& b) {
    int sum = 0;
    // One pass reads row i and column i together. Cells outside the size square are not read, so a
    // new size-8 board sums to 0, while a full size-10 board gives 20 lines * 100 = 2000.
    for (int i = 0; i < b.size; ++i) {
        int row = 0, column = 0;
        for (int j = 0; j < b.size; ++j) {
            row += b.CheckPosition(i, j);
            column += b.CheckPosition(j, i);
        }
        sum += row * row + column * column;
    }
    return sum;
}

// The boundary count of the 128-bit rule, with masks built cell by cell for the board's size.
int BitRuleBoundaries(const GameBoard& b) {
    // The masks start from boards that have not been through Init, which would fill the outside
    // cells of a smaller size and so put them into the masks.
    GameBoard row0(b.size), column0(b.size);
    for (int j = 0; j < b.size; ++j) {
        row0.Oreq(GameBoard::Cell(0, j));
        column0.Oreq(GameBoard::Cell(j, 0));
    }
    GameBoard notRow0 = row0, notColumn0 = column0;
    notRow0.Noteq();
    notColumn0.Noteq();

    // The shift moves each cell onto the next one, so h holds every cell's left neighbour, and the
    // XOR marks where the two differ. The first column keeps its own value instead: it has no left
    // neighbour, and the shift would bring in the last cell of the row above.
    GameBoard h = b;
    h.Rshifteq(1);
    h.Andeq(notColumn0);
    GameBoard keep = b;
    keep.Andeq(column0);
    h.Oreq(keep);
    h.Xoreq(b);

    // The same with the cell one row up, ten places back; the first row keeps itself.
    GameBoard v = b;
    v.Rshifteq(10);
    v.Andeq(notRow0);
    keep = b;
    keep.Andeq(row0);
    v.Oreq(keep);
    v.Xoreq(b);
    // Bits pushed past the last cell are counted too. A full board has no inner differences but
    // still gives 1 from the shift by one and 10 from the shift by ten, 11 in all.
    return h.BitCount() + v.BitCount();
}

// The same count read cell by cell on a 10 x 10 board without non-cell bits: differing neighbours,
// plus a filled last cell (its right edge) and every filled cell of the last row (their lower edge).
int CellReadingBoundaries(const GameBoard& b) {
    int count = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            if (c > 0 && b.CheckPosition(r, c) != b.CheckPosition(r, c - 1)) ++count;
            if (r > 0 && b.CheckPosition(r, c) != b.CheckPosition(r - 1, c)) ++count;
        }
    // Only this cell's right edge counts: the end of any other row is shifted into the next row's
    // first column, which the bit rule masks out. A lone cell at (9, 9) therefore gives 2
    // differences + 1 + 1 = 4.
    if (b.CheckPosition(9, 9)) ++count;
    for (int c = 0; c < 10; ++c) count += b.CheckPosition(9, c);
    return count;
}

struct Reference {
    double alignments, compact, evaluate;
};

Reference ReferenceOf(const GameBoard& b) {
    const double alignments = AlignmentsOf(b.size, SquaredLineFill(b));
    const double compact = CompactOf(b.size, BitRuleBoundaries(b));
    return {alignments, compact, EvaluateOf(b, alignments, compact)};
}

// ---- fixed positions ---------------------------------------------------------------------------------------

struct FixedCase {
    const char* name;
    // A function rather than a board, so that the board is built when the test runs and not when
    // the cases are registered.
    std::function<GameBoard()> board;
    int boundaries;  // h + v
    int squares;  // sum of c * c over the lines
    double evaluate;  // the figure to about 1e-7
};

// Each line has 5 filled cells, so the squares come to 20 * 25 = 500. All 180 neighbour pairs
// differ; the filled last cell and 5 cells in the last row bring the boundaries to 186.
GameBoard Checkerboard() {
    GameBoard b = Inited(10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if ((r + c) % 2 == 0) b.SetPosition(r, c);
    return b;
}

GameBoard Full() {
    GameBoard b = Inited(10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) b.SetPosition(r, c);
    return b;
}

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class EvaluationFixed : public testing::TestWithParam<FixedCase> {};

TEST_P(EvaluationFixed, MatchesToTheLastBit) {
    const FixedCase& c = GetParam();
    const GameBoard b = c.board();
    const double compact = CompactOf(b.size, c.boundaries);
    const double alignments = AlignmentsOf(b.size, c.squares);
    EXPECT_EQ(b.Compact(), compact);
    EXPECT_EQ(b.Alignments(), alignments);
    EXPECT_EQ(b.Evaluate(), EvaluateOf(b, alignments, compact));
    // The listed figure is written to at most seven decimals, hence the tolerance. It catches a
    // changed weight, which EvaluateOf would simply follow because it reads the weights from
    // GameGlobal.
    EXPECT_NEAR(b.Evaluate(), c.evaluate, 1e-7);
    EXPECT_EQ(BitRuleBoundaries(b), c.boundaries) << "the reference itself";
}

INSTANTIATE_TEST_SUITE_P(Boards, EvaluationFixed,
                         testing::Values(FixedCase{"Empty", [] { return Inited(10); }, 0, 0, 105.0},
                                         FixedCase{"TopLeft",
                                                   [] {
                                                       return TestBoards::WithCells(10, {{0, 0}});
                                                   },
                                                   2, 2, 103.8913580},
                                         FixedCase{"Middle",
                                                   [] {
                                                       return TestBoards::WithCells(10, {{5, 5}});
                                                   },
                                                   4, 2, 103.7802469},
                                         FixedCase{"BottomRight",
                                                   [] {
                                                       return TestBoards::WithCells(10, {{9, 9}});
                                                   },
                                                   4, 2, 103.7802469},
                                         FixedCase{"BottomLeft",
                                                   [] {
                                                       return TestBoards::WithCells(10, {{9, 0}});
                                                   },
                                                   3, 2, 103.8358023},
                                         FixedCase{"Full", Full, 11, 2000, 6.8580246},
                                         FixedCase{"SizeEightAfterInit", [] { return Inited(8); }, 29, 0, 30.4107143},
                                         FixedCase{"Checkerboard", Checkerboard, 186, 500, 45.2839503}),
                         [](const testing::TestParamInfo<FixedCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// Written as plain quotients without the helpers above, so a wrong helper can't hide here. Size 8
// gives (56 - 29) / 56 = 27/56, and the checkerboard falls below zero because its 186 boundaries
// exceed 90.
TEST(EvaluationFixedFigures, TheQuotedSinglePrecisionValues) {
    EXPECT_EQ(Inited(10).Compact(), 1.0);
    EXPECT_EQ(Inited(10).Alignments(), 0.0);
    EXPECT_EQ(Inited(10).Evaluate(), 105.0);
    EXPECT_EQ(TestBoards::WithCells(10, {{0, 0}}).Compact(), static_cast<double>(88.0f / 90.0f));
    EXPECT_EQ(TestBoards::WithCells(10, {{0, 0}}).Alignments(), 2.0 / 1620.0);
    EXPECT_EQ(TestBoards::WithCells(10, {{5, 5}}).Compact(), static_cast<double>(86.0f / 90.0f));
    EXPECT_EQ(TestBoards::WithCells(10, {{9, 0}}).Compact(), static_cast<double>(87.0f / 90.0f));
    EXPECT_EQ(Full().Compact(), static_cast<double>(79.0f / 90.0f));
    EXPECT_EQ(Full().Alignments(), 2000.0 / 1620.0);
    EXPECT_EQ(Inited(8).Compact(), static_cast<double>(27.0f / 56.0f));
    EXPECT_EQ(Inited(8).Alignments(), 0.0);
    EXPECT_EQ(Checkerboard().Compact(), static_cast<double>(-96.0f / 90.0f));
    EXPECT_NE(Full().Compact(), 79.0 / 90.0) << "single precision, not double";
}

TEST(EvaluationFixedFigures, MeasuresDoNotChangeTheBoard) {
    const GameBoard b = Checkerboard();
    GameBoard copy = b;
    (void)copy.Evaluate();
    (void)copy.Compact();
    (void)copy.Alignments();
    EXPECT_TRUE(copy == b);
}

// ---- random boards against the reference --------------------------------------------------------------

TEST(EvaluationCrossCheck, RandomBoardsMatchThePlainRules) {
    UniformRandom random(0x5EED2024);
    int compared = 0;
    for (int size : {10, 9, 8, 5}) {
        for (int n = 0; n < 100; ++n) {
            GameBoard b = TestBoards::RandomInner(random, size, random.Next(0, 101));
            if (n % 4 == 3) {
                // Any two words, non-cell bits included: the bit rule covers the whole 128-bit value.
                b.f1 = random.NextU64();
                b.f2 = random.NextU64();
            }
            SCOPED_TRACE(testing::Message() << "size " << size << " board " << std::hex << b.f1 << " " << b.f2);
            const Reference expected = ReferenceOf(b);
            ASSERT_EQ(b.Alignments(), expected.alignments);
            ASSERT_EQ(b.Compact(), expected.compact);
            ASSERT_EQ(b.Evaluate(), expected.evaluate);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 400);
}

// Size 10 only and without stray bits, as the cell reading assumes both. It ties the bit rule, the
// reference of the random comparison above, to neighbours that can be checked by eye.
TEST(EvaluationCrossCheck, BitRuleReadsAsCellNeighboursOnTheFullSize) {
    UniformRandom random(77);
    for (int n = 0; n < 200; ++n) {
        const GameBoard b = TestBoards::RandomInner(random, 10, random.Next(0, 101));
        SCOPED_TRACE(testing::Message() << std::hex << b.f1 << " " << b.f2);
        ASSERT_EQ(BitRuleBoundaries(b), CellReadingBoundaries(b));
    }
}

}  // namespace
