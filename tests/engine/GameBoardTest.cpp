/*
 * Checks the 128-bit board from the bit layout upwards: single cells, the masks of full lines,
 * clearing, scoring, fitting, placing, resetting and comparing. The usual path is to fill cells
 * with SetPosition, overwrite the score where fill points would blur the sum, call the operation,
 * and then compare the cells, the score and the returned lines. Two facts run through the numbers:
 * a filled cell is a set bit, and on an initialised board smaller than 10 the cells outside the
 * square count as filled.
 */
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameBoard.h"
#include "engine/GameBoardAligns.h"
#include "engine/GameBoardConst.h"
#include "engine/GameGlobal.h"
#include "engine/PatternManager.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;
using TestBoards::FilledCells;
using TestBoards::FullExcept;
using TestBoards::Inited;
using TestBoards::WithCells;

namespace {

using U128 = unsigned __int128;

// Joins the two words into one number, f1 high and f2 low, so that cell 0 is the top bit. The cast
// has to come before the shift, because shifting a 64-bit value by 64 is undefined.
U128 Value(const GameBoard& b) { return (static_cast<U128>(b.f1) << 64) | b.f2; }

// Renders cells in the form (7,7)(8,7) for the failure messages; an empty list gives an empty
// string.
std::string Describe(const std::vector<Position>& cells) {
    std::string text;
    // Appended piece by piece: GCC 12 takes "(" + a temporary string for an overlapping copy in release builds.
    for (const Position& p : cells)
        text.append("(").append(std::to_string(p.row)).append(",").append(std::to_string(p.column)).append(")");
    return text;
}

// Copies a LineList into a vector so that it can be compared with the expected lists and printed
// when they differ.
std::vector<int> Lines(const LineList& list) { return std::vector<int>(list.begin(), list.end()); }

// ---- cell layout ----------------------------------------------------------------------------------

TEST(GameBoardLayout, CellKIsBit127MinusKOfTheTwoWords) {
    // With k = row * 10 + column, the filled cell is bit 127 - k of the 128. Cell (1,0) has k =
    // 10, which is bit 117 overall and bit 53 of f1; cell (9,9) has k = 99, which is bit 28 of f2.
    struct Case {
        int row, column;
        uint64_t f1, f2;
    };
    const Case cases[] = {
        {0, 0, 0x8000000000000000ULL, 0}, {0, 1, 0x4000000000000000ULL, 0},
        {1, 0, uint64_t{1} << 53, 0},     {6, 3, 1, 0},  // cell 63, the last one in f1
        {6, 4, 0, 0x8000000000000000ULL},  // cell 64, the top bit of f2
        {9, 9, 0, uint64_t{1} << 28},  // cell 99, above the 28 non-cell bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.row << "," << c.column << ")");
        // A new board per case keeps the words down to the one cell under test, and SetPosition
        // and Cell are both held to the same bits.
        GameBoard board(10);
        EXPECT_TRUE(board.SetPosition(c.row, c.column));
        EXPECT_EQ(board.f1, c.f1);
        EXPECT_EQ(board.f2, c.f2);
        EXPECT_EQ(GameBoard::Cell(c.row, c.column).f1, c.f1);
        EXPECT_EQ(GameBoard::Cell(c.row, c.column).f2, c.f2);
    }
}

TEST(GameBoardLayout, ShiftingRightMovesOneColumnRightAndTenMovesOneRowDown) {
    // Cell (0,9) is k = 9, so one step right gives k = 10, which is (1,0). The shift knows nothing
    // of rows, so code that moves a pattern must itself keep it from crossing the right edge.
    GameBoard b = GameBoard::Cell(0, 9);
    b.Rshifteq(1);
    EXPECT_EQ(FilledCells(b), (std::vector<Position>{{1, 0}})) << "the last column wraps into the next row";
    b.Rshifteq(10);
    EXPECT_EQ(FilledCells(b), (std::vector<Position>{{2, 0}}));
    GameBoard corner = GameBoardConst::GET_T7_DOT(10);
    // 99 steps take the cell from k = 0 to k = 99, across the border between f1 and f2.
    corner.Rshifteq(99);
    EXPECT_EQ(FilledCells(corner), (std::vector<Position>{{9, 9}}));
}

TEST(GameBoardLayout, RshifteqIsALogical128BitShift) {
    const std::array<GameBoard, 4> boards = {
        GameBoard(0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL, 10),
        GameBoard(0x8000000000000001ULL, 0x8000000000000001ULL, 10),
        GameBoard(0x0123456789ABCDEFULL, 0xFEDCBA9876543210ULL, 10),
        GameBoard(0, 0xF000000000000000ULL, 10),
    };
    // The shift counts include 0, 64 and more because a shift over two words needs care there: in
    // C++ shifting a 64-bit word by 64 or more is undefined, and a carry moved by 64 - s runs into
    // the same limit at s = 0.
    for (const GameBoard& start : boards)
        for (int s : {0, 1, 10, 63, 64, 100, 127}) {
            SCOPED_TRACE(testing::Message() << std::hex << start.f1 << " " << start.f2 << std::dec << " >> " << s);
            GameBoard b = start;
            b.Rshifteq(s);
            // The built-in 128-bit type gives the reference: its shift is defined for 0 to 127 and
            // brings in zeros, as the value is unsigned.
            const U128 expected = Value(start) >> s;
            EXPECT_EQ(b.f1, static_cast<uint64_t>(expected >> 64));
            EXPECT_EQ(b.f2, static_cast<uint64_t>(expected));
        }
    GameBoard b(0x0123456789ABCDEFULL, 0xFEDCBA9876543210ULL, 10);
    b.Rshifteq(64);
    EXPECT_EQ(b.f1, 0u);
    EXPECT_EQ(b.f2, 0x0123456789ABCDEFULL) << "a shift by 64 moves f1 into f2";
}

TEST(GameBoardLayout, BitOperationsActOnBothWords) {
    // a has 32 set bits in each word and m overlaps it in part, so that and, or and xor give three
    // different results.
    const GameBoard a(0xF0F0F0F0F0F0F0F0ULL, 0x00000000FFFFFFFFULL, 10);
    const GameBoard m(0xFF00FF00FF00FF00ULL, 0x0000FFFF0000FFFFULL, 10);
    GameBoard b = a;
    b.Oreq(m);
    EXPECT_EQ(Value(b), Value(a) | Value(m));
    b = a;
    b.Andeq(m);
    EXPECT_EQ(Value(b), Value(a) & Value(m));
    b = a;
    b.Xoreq(m);
    EXPECT_EQ(Value(b), Value(a) ^ Value(m));
    b = a;
    b.Noteq();
    EXPECT_EQ(Value(b), ~Value(a));
    EXPECT_EQ(a.BitCount(), 32 + 32);
    // a.In(sub) asks whether the set bits of the argument are all set in a. The intersection of a
    // and m passes by construction; m itself has bits that a lacks, such as the lower half of its
    // top byte, 0xFF against 0xF0.
    GameBoard sub = a;
    sub.Andeq(m);
    EXPECT_TRUE(a.In(sub));
    EXPECT_FALSE(a.In(m));
}

// ---- single cells -----------------------------------------------------------------------------------

TEST(GameBoardCells, SetFreeAndCheckKeepTheScoreRules) {
    // At size 10 no cell lies outside the square, so the score starts at 0 and the counts below
    // come from this one cell.
    GameBoard board = Inited(10);
    EXPECT_FALSE(board.CheckPosition(4, 7));
    EXPECT_TRUE(board.SetPosition(4, 7));
    EXPECT_TRUE(board.CheckPosition(4, 7));
    EXPECT_EQ(board.score, 1);
    EXPECT_FALSE(board.SetPosition(4, 7)) << "the cell was already filled";
    EXPECT_EQ(board.score, 1) << "a second SetPosition adds nothing";
    EXPECT_EQ(FilledCells(board), (std::vector<Position>{{4, 7}}));

    EXPECT_TRUE(board.FreePosition(4, 7));
    EXPECT_FALSE(board.CheckPosition(4, 7));
    EXPECT_EQ(board.score, 1) << "emptying a cell leaves the score";
    EXPECT_FALSE(board.FreePosition(4, 7)) << "the cell was already empty";
    EXPECT_EQ(board.BitCount(), 0);
}

TEST(GameBoardCells, EveryCellIsItsOwnBit) {
    GameBoard board(10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE(testing::Message() << "(" << r << "," << c << ")");
            ASSERT_TRUE(board.SetPosition(r, c));
            // The count has to rise by exactly one per step; two cells sharing a bit would make it
            // stall. After (1,2), for example, it is 1 * 10 + 2 + 1 = 13.
            ASSERT_EQ(board.BitCount(), r * 10 + c + 1);
        }
    // Cells 0 to 63 fill f1, and the remaining 36 take the upper bits of f2, which leaves 64 - 36
    // = 28 unused.
    EXPECT_EQ(board.f1, ~uint64_t{0});
    EXPECT_EQ(board.f2, ~uint64_t{0} << 28) << "the low 28 bits of f2 are never cells";
}

// ---- Init and the line masks --------------------------------------------------------------------------

TEST(GameBoardInit, FillsEveryCellOutsideTheSquare) {
    for (int size : {10, 9, 8, 5, 2}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const GameBoard board = Inited(size);
        // Size 8 gives 100 - 64 = 36 and size 2 gives 96; at size 10 nothing is outside, so the
        // count and the score stay 0.
        const int outside = 100 - size * size;
        EXPECT_EQ(board.BitCount(), outside);
        // Init earns a point per outside cell, so a test that counts points must either allow for
        // this offset or reset the score.
        EXPECT_EQ(board.score, outside);
        EXPECT_EQ(board.aligns, &GameBoardAligns::For(size));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                ASSERT_EQ(board.CheckPosition(r, c), r >= size || c >= size) << "(" << r << "," << c << ")";
    }
    const GameBoard eight = Inited(8);
    EXPECT_EQ(eight.BitCount(), 36);
    EXPECT_EQ(eight.score, 36);
    EXPECT_TRUE(eight.CheckPosition(0, 8));
    EXPECT_TRUE(eight.CheckPosition(8, 0));
}

// Rebuilds the row and column masks cell by cell and compares them with the stored ones. The masks
// stop at the edge of the square, so a row can be judged full without regard to the filled outside
// cells, and clearing it by its mask leaves those alone.
TEST(GameBoardAlignsMasks, RowAndColumnMasksCoverTheSquareOnly) {
    for (int size = 2; size <= 10; ++size) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const GameBoardAligns& a = GameBoardAligns::For(size);
        EXPECT_EQ(&a, &GameBoardAligns::For(size)) << "one set of masks per size";
        // Asserted, because the loop below indexes ALIGNS up to 2 * size - 1.
        ASSERT_EQ(a.Naligns, 2 * size);
        for (int i = 0; i < size; ++i) {
            GameBoard row(size), column(size);
            for (int j = 0; j < size; ++j) {
                row.Oreq(GameBoard::Cell(i, j));
                column.Oreq(GameBoard::Cell(j, i));
            }
            EXPECT_TRUE(a.ROW_ALIGNS[i].IsEqual(row)) << "row " << i;
            EXPECT_TRUE(a.COL_ALIGNS[i].IsEqual(column)) << "column " << i;
            EXPECT_TRUE(a.ALIGNS[i].IsEqual(row)) << "ALIGNS lists the rows first";
            EXPECT_TRUE(a.ALIGNS[size + i].IsEqual(column)) << "then the columns";
            // A mask is a plain set of bits and carries no pointer to masks of its own.
            EXPECT_EQ(a.ROW_ALIGNS[i].aligns, nullptr);
        }
        // T7_CBT is the complement of row 0 and T7_CRI that of column 0, taken over whole words.
        // The 28 non-cell bits therefore come out as 1, and a bit count of these boards would
        // include them.
        EXPECT_EQ(a.T7_CBT.f1, ~a.ROW_ALIGNS[0].f1);
        EXPECT_EQ(a.T7_CBT.f2, ~a.ROW_ALIGNS[0].f2) << "the inversion keeps the non-cell bits set";
        EXPECT_EQ(a.T7_CRI.f1, ~a.COL_ALIGNS[0].f1);
        EXPECT_EQ(a.T7_CRI.f2, ~a.COL_ALIGNS[0].f2);
    }
}

TEST(GameBoardInit, CloneSharesTheMasks) {
    GameBoard board = Inited(8);
    // Distinct non-zero counters, so that one which Clone dropped or swapped would break the value
    // equality.
    board.score = 12;
    board.points = 3;
    board.round = 2;
    const GameBoard copy = board.Clone();
    EXPECT_TRUE(copy == board);
    // The pointers match, so a clone makes no new masks; the masks have to outlive the boards that
    // point to them.
    EXPECT_EQ(copy.aligns, board.aligns);
}

// ---- full lines ---------------------------------------------------------------------------------------

TEST(GameBoardSimplify, OnePlacementCompletingARowAndAColumnClearsBothOnce) {
    GameBoard board = Inited(10);
    // Row 3 and column 7 are filled except for their crossing (3,7): 9 + 9 = 18 cells, 20 with the
    // bystanders, 21 after the placement.
    for (int j = 0; j < 10; ++j) {
        if (j != 7) board.SetPosition(3, j);
        if (j != 3) board.SetPosition(j, 7);
    }
    board.SetPosition(0, 0);  // two bystanders that must survive
    board.SetPosition(9, 9);
    // Drops the points that the filling earned, so the sums below start from the placement.
    board.score = 0;
    // isSimplify is false here: the single cell earns its point, but both full lines stay for the
    // calls below.
    ASSERT_TRUE(board.PlaySingleMove(u'.', 3, 7, false));
    EXPECT_EQ(board.BitCount(), 21);

    const RowColumnResult eat = board.CheckEat();
    EXPECT_EQ(Lines(eat.listRow), std::vector<int>{3});
    EXPECT_EQ(Lines(eat.listCol), std::vector<int>{7});
    EXPECT_EQ(board.BitCount(), 21) << "CheckEat clears nothing";
    EXPECT_EQ(board.score, 1);

    const SimplifyIndex cleared = board.Simplify();
    EXPECT_EQ(Lines(cleared.GetRows()), std::vector<int>{3});
    EXPECT_EQ(Lines(cleared.GetColumns()), std::vector<int>{7});
    // On a board of size 10, n lines cleared together earn 10 * n * (n + 1) / 2, here 10 * 2 * 3 /
    // 2 = 30. The other point is the placed cell.
    EXPECT_EQ(board.score, 1 + 30);
    EXPECT_EQ(board.BitCount(), 2) << "19 cells emptied, the crossing cell once";
    EXPECT_EQ(FilledCells(board), (std::vector<Position>{{0, 0}, {9, 9}}));
}

TEST(GameBoardSimplify, SmallBoardClearsItsRowButKeepsTheOutsideCells) {
    // Init leaves 36 points and the eight new cells add 8, giving 44; the cleared line adds 8
    // more, for 52.
    GameBoard board = Inited(8);
    for (int c = 0; c < 8; ++c) board.SetPosition(2, c);
    ASSERT_EQ(board.score, 36 + 8);
    const SimplifyIndex cleared = board.Simplify();
    EXPECT_EQ(Lines(cleared.GetRows()), std::vector<int>{2});
    EXPECT_TRUE(cleared.GetColumns().empty());
    EXPECT_EQ(board.score, 36 + 8 + 8) << "the bonus of one line on a board of size 8";
    EXPECT_TRUE(board.CheckPosition(2, 8));
    EXPECT_TRUE(board.CheckPosition(2, 9));
    // Comparing the cells with a freshly initialised board shows that clearing row 2 removed its
    // eight inner cells and nothing else.
    EXPECT_TRUE(board.IsEqual(Inited(8)));
}

TEST(GameBoardSimplify, NothingFullMeansNothingCleared) {
    for (int size : {10, 8}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        GameBoard board = Inited(size);
        // One cell short of a full row and of a full column.
        for (int j = 1; j < size; ++j) {
            // Starting at j = 1 leaves (0,0) empty, the cell that both lines share, so row 0 and
            // column 0 each hold size - 1 inner cells.
            board.SetPosition(0, j);
            board.SetPosition(j, 0);
        }
        const GameBoard before = board;
        const RowColumnResult eat = board.CheckEat();
        EXPECT_TRUE(eat.listRow.empty());
        EXPECT_TRUE(eat.listCol.empty());
        const SimplifyIndex cleared = board.Simplify();
        EXPECT_TRUE(cleared.GetRows().empty());
        EXPECT_TRUE(cleared.GetColumns().empty());
        // Value equality covers the counters too, so a Simplify without full lines must not add a
        // bonus either.
        EXPECT_TRUE(board == before);
    }
}

TEST(GameBoardSimplify, LineBonusGrowsWithTheLinesClearedAtOnce) {
    // The bonuses follow 10 * n * (n + 1) / 2 for n lines at once: 10, 30, 60, 100, 150 and 210
    // for one to six, and 10 * 20 * 21 / 2 = 2100 when the ten rows and ten columns go together.
    struct Case {
        std::vector<int> rows, columns;
        int bonus;
    };
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Rows and columns mixed: the crossing cells belong to both lines.
    const Case cases[] = {
        {{0}, {}, 10},         {{0}, {9}, 30},           {{0, 2}, {9}, 60},
        {{0, 2}, {6, 9}, 100}, {{0, 2, 4}, {6, 9}, 150}, {{0, 2, 4}, {3, 6, 9}, 210},
        {all, all, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " rows and " << c.columns.size() << " columns");
        GameBoard board = Inited(10);
        // SetPosition changes nothing on a crossing cell that is already filled. Three rows and
        // three columns thus fill 60 - 9 = 51 cells, yet the bonus counts six whole lines.
        for (int r : c.rows)
            for (int j = 0; j < 10; ++j) board.SetPosition(r, j);
        for (int col : c.columns)
            for (int j = 0; j < 10; ++j) board.SetPosition(j, col);
        // A non-zero start shows that the bonus is added to the score and does not replace it.
        board.score = 5;
        const SimplifyIndex cleared = board.Simplify();
        EXPECT_EQ(Lines(cleared.GetRows()), c.rows);
        EXPECT_EQ(Lines(cleared.GetColumns()), c.columns);
        EXPECT_EQ(board.score, 5 + c.bonus);
        EXPECT_EQ(board.BitCount(), 0);
    }
}

TEST(GameBoardSimplify, LinesAreListedAscending) {
    GameBoard board = Inited(10);
    // The lines are filled in descending order, so the ascending result cannot come from the order
    // of filling.
    for (int line : {9, 4, 1})
        for (int j = 0; j < 10; ++j) board.SetPosition(line, j);
    for (int line : {8, 0})
        for (int j = 0; j < 10; ++j) board.SetPosition(j, line);
    const RowColumnResult eat = board.CheckEat();
    EXPECT_EQ(Lines(eat.listRow), (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(Lines(eat.listCol), (std::vector<int>{0, 8}));
    const SimplifyIndex cleared = board.Simplify();
    EXPECT_EQ(Lines(cleared.GetRows()), (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(Lines(cleared.GetColumns()), (std::vector<int>{0, 8}));
}

// ---- the score bound ---------------------------------------------------------------------------------

TEST(GameBoardScore, EveryAdditionStopsAtTheBound) {
    // Scores are written relative to the bound, so the cases keep their meaning if the constant
    // changes.
    constexpr int32_t kMax = GameGlobal::kMaxScore;
    // A board that one '.' at (0, 9) turns into a full row 0 and a full column 9: 1 + 30 points.
    GameBoard twoLines = Inited(10);
    // Row 0 gets columns 0 to 8 and column 9 gets rows 1 to 9, which leaves (0,9) as the shared
    // gap.
    for (int j = 0; j < 9; ++j) {
        twoLines.SetPosition(0, j);
        twoLines.SetPosition(j + 1, 9);
    }
    struct Case {
        const char* name;
        int32_t start;
        std::function<void(GameBoard&)> play;
        int32_t score;
    };
    // The 5x5 piece X at (3,3) covers rows and columns 3 to 7, completes no line and earns 25:
    // from kMax - 26 it ends at kMax - 1, and from kMax - 25 it lands exactly on the bound. The
    // single cell at (0,9) would earn 31, so from kMax - 20 the sum is cut to kMax. A score
    // already above the bound is left as it is, not pulled down.
    const Case cases[] = {
        {"a placement just below the bound", kMax - 26, [](GameBoard& b) { b.PlaySingleMove(u'X', 3, 3, true); },
         kMax - 1},
        {"a placement reaching the bound", kMax - 25, [](GameBoard& b) { b.PlaySingleMove(u'X', 3, 3, true); }, kMax},
        {"a placement past the bound", kMax - 10, [](GameBoard& b) { b.PlaySingleMove(u'X', 3, 3, true); }, kMax},
        {"a line bonus past the bound", kMax - 20, [](GameBoard& b) { b.PlaySingleMove(u'.', 0, 9, true); }, kMax},
        {"a filled cell at the bound", kMax, [](GameBoard& b) { b.SetPosition(5, 5); }, kMax},
        // Set from outside: never pushed past int32_t (the sanitizers of the dev build would stop here).
        {"a score above the bound", std::numeric_limits<int32_t>::max(),
         [](GameBoard& b) { b.PlaySingleMove(u'.', 0, 9, true); }, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy keeps the prepared lines intact for the next case. The score is set after it,
        // because filling the lines has earned points.
        GameBoard board = twoLines;
        board.score = c.start;
        c.play(board);
        EXPECT_EQ(board.score, c.score);
    }
}

// ---- fitting ---------------------------------------------------------------------------------------------

TEST(GameBoardCanPut, FitsOnlyInsideTheSquare) {
    struct Case {
        const char* name;
        GameBoard board;
        char16_t piece;
        bool fits;
    };
    // A 5x5 piece on size 8 can start at rows and columns 0 to 3, and each of those placements
    // covers (3,3); with (2,2) filled instead, the start (3,3) is still open. The cells (0,9),
    // (1,0), (1,1) and (1,2) are numbers 9 to 12, four neighbouring bits that would take the line
    // h if the right edge were ignored. On size 8 the filled outside cells stop a piece at the
    // edge of the square.
    const Case cases[] = {
        {"5x5 square on the empty board", Inited(10), u'X', true},
        {"5x5 square on size 8 with (3,3) filled", WithCells(8, {{3, 3}}), u'X', false},
        {"5x5 square on size 8, (3,3) empty", WithCells(8, {{2, 2}}), u'X', true},
        {"only the last cell free", FullExcept(10, {{9, 9}}), u'.', true},
        {"2x2 in the bottom-right corner", FullExcept(10, {{8, 8}, {8, 9}, {9, 8}, {9, 9}}), u'o', true},
        {"3x3 does not fit a 2x2 hole", FullExcept(10, {{8, 8}, {8, 9}, {9, 8}, {9, 9}}), u'O', false},
        {"size 8: only its last inner cell free", FullExcept(8, {{7, 7}}), u'.', true},
        {"size 8: the outside cells block", FullExcept(8, {{7, 7}}), u'-', false},
        {"a line does not wrap into the next row", FullExcept(10, {{0, 9}, {1, 0}, {1, 1}, {1, 2}}), u'h', false},
        {"the wrapped gap still takes a single cell", FullExcept(10, {{0, 9}, {1, 0}, {1, 1}, {1, 2}}), u'.', true},
        {"a line of 5 on a board of size 4", Inited(4), u'H', false},
        {"a column of 5 on a board of size 4", Inited(4), u'V', false},
        {"a column of 5 in the last column", FullExcept(10, {{5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}}), u'V', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.board.CanPut(PatternManager::GetPattern(c.piece)), c.fits);
    }
}

TEST(GameBoardCanPut, AnArrayFitsWhenOneOfItsPatternsFits) {
    // The 2x2 hole takes o but neither O nor H. In oneFits the fitting piece stands in the middle,
    // so an answer taken from just the first or the last pattern would be wrong.
    const GameBoard board = FullExcept(10, {{8, 8}, {8, 9}, {9, 8}, {9, 9}});
    const std::array<Pattern, 2> tooBig = {PatternManager::GetPattern(u'O'), PatternManager::GetPattern(u'H')};
    const std::array<Pattern, 3> oneFits = {PatternManager::GetPattern(u'O'), PatternManager::GetPattern(u'o'),
                                            PatternManager::GetPattern(u'H')};
    EXPECT_FALSE(board.CanPut(std::span<const Pattern>(tooBig)));
    EXPECT_TRUE(board.CanPut(std::span<const Pattern>(oneFits)));
    EXPECT_FALSE(Inited(10).CanPut(std::span<const Pattern>())) << "an empty array never fits";
}

// ---- placing a piece ---------------------------------------------------------------------------------------

TEST(GameBoardPlaySingleMove, ScoresThePieceAndOnRequestItsLines) {
    // points is what the placement itself earned, without line bonuses, while scoreAdded includes
    // them: completing and clearing row 0 with h gives 4 points and 4 + 10 on the score.
    struct Case {
        const char* name;
        GameBoard board;
        char16_t piece;
        int row, column;
        bool isSimplify;
        bool placed;
        int points;
        int scoreAdded;
        int cellsAfter;
    };
    GameBoard rowAlmostFull = Inited(10);
    // Columns 4 to 9 are filled, so h at (0,0) supplies columns 0 to 3 and completes the row.
    for (int c = 4; c < 10; ++c) rowAlmostFull.SetPosition(0, c);
    rowAlmostFull.score = 0;
    const Case cases[] = {
        {"single cell on an empty cell", Inited(10), u'.', 4, 4, true, true, 1, 1, 1},
        {"single cell on a filled cell", WithCells(10, {{4, 4}}), u'.', 4, 4, true, false, 0, 0, 1},
        {"3x3 overlapping one cell", WithCells(10, {{6, 6}}), u'O', 4, 4, true, false, 0, 0, 1},
        {"line completing row 0, cleared", rowAlmostFull, u'h', 0, 0, true, true, 4, 4 + 10, 0},
        {"line completing row 0, left full", rowAlmostFull, u'h', 0, 0, false, true, 4, 4, 10},
        {"corner in the bottom-right", Inited(10), u'L', 7, 7, true, true, 5, 5, 5},
        {"size 8: outside cells overlap", Inited(8), u'-', 0, 7, true, false, 0, 0, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBoard board = c.board;
        // A stale value that PlaySingleMove has to overwrite: a refused placement must leave 0
        // here, not the points of an earlier move.
        board.points = 99;
        EXPECT_EQ(board.PlaySingleMove(c.piece, c.row, c.column, c.isSimplify), c.placed);
        EXPECT_EQ(board.points, c.points);
        // Measured against the start score, since the size 8 board begins with the 36 points of
        // Init.
        EXPECT_EQ(board.score, c.board.score + c.scoreAdded);
        EXPECT_EQ(board.BitCount(), c.cellsAfter);
        if (!c.placed) {
            EXPECT_TRUE(board.IsEqual(c.board)) << "a failed placement leaves the cells";
        }
    }
}

TEST(GameBoardPlaySingleMove, PlacesThePatternWithItsTopLeftAtTheGivenCell) {
    GameBoard board = Inited(10);
    ASSERT_TRUE(board.PlaySingleMove(PatternManager::GetPattern(u'L'), 7, 7, false));
    EXPECT_EQ(FilledCells(board), (std::vector<Position>{{7, 7}, {8, 7}, {9, 7}, {9, 8}, {9, 9}}))
        << Describe(FilledCells(board));
    GameBoard other = Inited(10);
    // j has no cell in its own top-left corner: placed at (2,5) it leaves that cell empty and
    // fills (2,6). The given cell anchors the bounding box, not the first filled cell.
    ASSERT_TRUE(other.PlaySingleMove(u'j', 2, 5, false));
    EXPECT_EQ(FilledCells(other), (std::vector<Position>{{2, 6}, {3, 5}, {3, 6}})) << Describe(FilledCells(other));
}

// ---- reset and equality ---------------------------------------------------------------------------------

TEST(GameBoardReset, ClearsCellsAndCountersButKeepsSizeAndMasks) {
    GameBoard board = Inited(8);
    board.SetPosition(3, 3);
    board.points = 4;
    board.round = 7;
    // Reset empties both words completely, so a board of size 8 also loses its blocked outside
    // cells and does not have them again until Init fills them.
    board.Reset();
    EXPECT_EQ(board.f1, 0u);
    EXPECT_EQ(board.f2, 0u);
    EXPECT_EQ(board.score, 0);
    EXPECT_EQ(board.points, 0);
    EXPECT_EQ(board.round, 0);
    EXPECT_EQ(board.size, 8);
    EXPECT_EQ(board.aligns, &GameBoardAligns::For(8));
    EXPECT_FALSE(board.CheckPosition(0, 9)) << "the outside cells are cleared too";
}

TEST(GameBoardReset, ToAPatternPutsItsCellsAtTheCorner) {
    // (5,5) is cell 55 in f1 and (9,9) is cell 99 in f2, so both words hold something that Reset
    // must remove.
    GameBoard board = WithCells(10, {{9, 9}, {5, 5}});
    board.score = 40;
    board.points = 2;
    board.round = 1;
    // The pattern's cells are put down without earning points: the score ends at 0, not at the
    // five cells of R.
    board.Reset(PatternManager::GetPattern(u'R'));
    EXPECT_EQ(FilledCells(board), (std::vector<Position>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}));
    EXPECT_EQ(board.f2, 0u);
    EXPECT_EQ(board.score, 0);
    EXPECT_EQ(board.points, 0);
    EXPECT_EQ(board.round, 0);
    EXPECT_EQ(board.size, 10);
    EXPECT_NE(board.aligns, nullptr);
}

TEST(GameBoardIsEqual, ComparesCellsOnly) {
    GameBoard a = WithCells(10, {{2, 3}, {8, 1}});
    GameBoard b = WithCells(10, {{2, 3}, {8, 1}});
    b.score = 500;
    b.points = 5;
    b.round = 3;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a == b) << "value equality still sees the counters";
    // Cell (8,1) is number 81 and lies in f2, so a comparison that stopped at f1 would miss the
    // change.
    b.FreePosition(8, 1);
    EXPECT_FALSE(a.IsEqual(b));
    GameBoard lowBits = a;
    lowBits.f2 |= 1;  // a non-cell bit
    EXPECT_FALSE(a.IsEqual(lowBits)) << "both whole words are compared";
}

TEST(GameBoardConstants, DotAndZeroBoards) {
    // The dot is the single cell (0,0), from which a right shift by k reaches cell k. It has a
    // size but no masks.
    const GameBoard dot = GameBoardConst::GET_T7_DOT(8);
    EXPECT_EQ(dot.f1, 0x8000000000000000ULL);
    EXPECT_EQ(dot.f2, 0u);
    EXPECT_EQ(dot.size, 8);
    EXPECT_EQ(dot.aligns, nullptr);
    const GameBoard zero = GameBoardConst::GET_T7_ZER(9);
    EXPECT_EQ(zero.BitCount(), 0);
    EXPECT_EQ(zero.size, 9);
    EXPECT_EQ(zero.score, 0);
}

TEST(GameBoardBitCount, CountsBothWholeWords) {
    EXPECT_EQ(GameBoard::NumberOfSetBits(0), 0);
    EXPECT_EQ(GameBoard::NumberOfSetBits(~uint64_t{0}), 64);
    EXPECT_EQ(GameBoard::NumberOfSetBits(0x8000000000000001ULL), 2);
    // 64 bits from f1 and 4 from 0xF. A caller that wants the number of filled cells has to keep
    // the low 28 bits of f2 clear.
    EXPECT_EQ(GameBoard(~uint64_t{0}, 0xF, 10).BitCount(), 68) << "non-cell bits count as well";
}

}  // namespace
