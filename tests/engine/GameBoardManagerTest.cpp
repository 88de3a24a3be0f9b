/*
 * Checks the rules of the game as its driver meets them: filling and emptying cells, playing
 * pieces, clearing lines, scoring, searching and dealing, all on the calling thread. Boards are
 * brought into a known state cell by cell, and the score follows from there: one point per filled
 * cell and ten for a cleared line. PlayPattern leaves a full line standing, so Simplify has to
 * follow it, or PlayPatternAndSimplify does both. Backend wraps the manager and takes the column
 * before the row; its worker is not started here.
 */
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Backend.h"
#include "engine/GameBoardManager.h"
#include "engine/PatternManager.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;

namespace {

std::vector<int> Lines(const LineList& list) { return std::vector<int>(list.begin(), list.end()); }

TEST(GameBoardManager, NewBoardsOfBothSizes) {
    const GameBoardManager ten(10);
    EXPECT_EQ(ten.GetScore(), 0);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_FALSE(ten.CheckPosition(r, c)) << "(" << r << "," << c << ")";
    EXPECT_NE(ten.GetGameBoard().aligns, nullptr);

    const GameBoardManager eight(8);
    // A size-8 board has 100 - 64 = 36 outside cells, and filling them has scored a point each.
    EXPECT_EQ(eight.GetScore(), 36);
    EXPECT_TRUE(eight.GetGameBoard().IsEqual(TestBoards::Inited(8))) << "the outside cells are filled";
}

TEST(GameBoardManager, RefusesASizeOutsideTwoToTen) {
    for (int size : {-1, 0, 1, 11}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        // The braces matter: with parentheses the statement would declare a new variable named
        // size instead of building a manager from it.
        EXPECT_THROW(GameBoardManager{size}, std::invalid_argument);
        EXPECT_THROW(Backend{size}, std::invalid_argument);
        GameBoard board(size);
        EXPECT_THROW(board.Init(), std::invalid_argument);
    }
    // From the smallest size on, every evaluation is a number (its terms divide by size - 1).
    for (int size = 2; size <= 10; ++size) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const GameBoardManager manager(size);
        EXPECT_TRUE(std::isfinite(manager.GetGameBoard().Evaluate()));
        GameBoard played = manager.GetGameBoard();
        ASSERT_TRUE(played.PlaySingleMove(u'.', 0, 0, true));
        EXPECT_TRUE(std::isfinite(played.Evaluate()));
    }
}

TEST(Backend, StartsIdleWithTheManagerOfItsSize) {
    Backend backend(8);
    EXPECT_FALSE(backend.Complete3pieces.load());
    EXPECT_FALSE(backend.patternsChar.has_value());
    EXPECT_FALSE(backend.IsGenerating());
    EXPECT_EQ(backend.GetScore(), 36);
    EXPECT_EQ(backend.gameBoardManager.GetGameBoard().size, 8);
}

// The third argument is the wanted state: true empties the cell, false fills it. A call that finds
// the cell already in that state returns false, and a refused fill adds no point.
TEST(Backend, SetFreeSquareTakesTheColumnFirst) {
    Backend backend(10);
    EXPECT_TRUE(backend.SetFreeSquareOnBoard(2, 5, false));
    EXPECT_TRUE(backend.gameBoardManager.CheckPosition(5, 2)) << "row 5, column 2";
    EXPECT_FALSE(backend.gameBoardManager.CheckPosition(2, 5));
    EXPECT_EQ(backend.GetScore(), 1);
    EXPECT_FALSE(backend.SetFreeSquareOnBoard(2, 5, false)) << "already filled";
    EXPECT_EQ(backend.GetScore(), 1);

    EXPECT_TRUE(backend.SetFreeSquareOnBoard(2, 5, true));
    EXPECT_FALSE(backend.gameBoardManager.CheckPosition(5, 2));
    EXPECT_EQ(backend.GetScore(), 1) << "emptying keeps the score";
    EXPECT_FALSE(backend.SetFreeSquareOnBoard(2, 5, true)) << "already empty";
}

TEST(GameBoardManager, PlayPatternLeavesFullLinesForSimplify) {
    GameBoardManager manager(10);
    for (int c = 0; c < 7; ++c) manager.SetPosition(6, c);
    // Replaces the points that the seven SetPosition calls have given, so the steps count from
    // 100: 3 cells make 103, the cleared row 113 and the single cell 114.
    manager.SetScore(100);
    ASSERT_TRUE(manager.PlayPattern(u'_', 6, 7));
    EXPECT_EQ(manager.GetScore(), 103);
    for (int c = 0; c < 10; ++c) EXPECT_TRUE(manager.CheckPosition(6, c)) << "row 6 stays full until Simplify";

    const SimplifyIndex cleared = manager.Simplify();
    EXPECT_EQ(Lines(cleared.GetRows()), std::vector<int>{6});
    EXPECT_TRUE(cleared.GetColumns().empty());
    EXPECT_EQ(manager.GetScore(), 113);
    EXPECT_EQ(manager.GetGameBoard().BitCount(), 0);

    EXPECT_TRUE(manager.PlayPattern(u'.', 0, 0));
    EXPECT_FALSE(manager.PlayPattern(u'o', 0, 0)) << "an overlapping piece is refused";
    EXPECT_EQ(manager.GetScore(), 114);
}

TEST(GameBoardManager, PlayPatternAndSimplifyScoresTheSameInOneStep) {
    GameBoardManager split(10), joined(10);
    for (GameBoardManager* m : {&split, &joined})
        for (int r = 0; r < 7; ++r) m->SetPosition(r, 3);
    ASSERT_TRUE(split.PlayPattern(u'I', 7, 3));
    split.Simplify();
    ASSERT_TRUE(joined.PlayPatternAndSimplify(u'I', 7, 3));
    EXPECT_TRUE(split.GetGameBoard() == joined.GetGameBoard());
    EXPECT_EQ(joined.GetScore(), 7 + 3 + 10);
}

TEST(GameBoardManager, CanPutOfAnEmptyListIsTrue) {
    const GameBoardManager full = [] {
        GameBoardManager m(10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) m.SetPosition(r, c);
        return m;
    }();
    // With nothing to place there is no piece that fails, so the answer is true even on a full
    // board; an empty list says nothing about free space.
    EXPECT_TRUE(full.CanPut(std::u16string_view()));
    EXPECT_TRUE(full.CanPut(std::span<const Pattern>()));
    EXPECT_FALSE(full.CanPut(u'.'));
    EXPECT_FALSE(full.CanPut(std::u16string_view(u".oO")));
    const std::array<Pattern, 1> single = {PatternManager::GetPattern(u'.')};
    EXPECT_FALSE(full.CanPut(std::span<const Pattern>(single)));

    GameBoardManager corner(10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (r < 8 || c < 8) corner.SetPosition(r, c);
    // One fitting piece is enough: only a 2 x 2 corner is free, where o fits and O does not. With
    // H in place of o nothing fits.
    EXPECT_TRUE(corner.CanPut(std::u16string_view(u"Oo")));
    EXPECT_FALSE(corner.CanPut(std::u16string_view(u"OH")));
    EXPECT_TRUE(corner.CanPut(PatternManager::GetPattern(u'o')));
}

TEST(GameBoardManager, SearchBestMoveCountsEachSearchAfresh) {
    GameBoardManager manager(10);
    const PieceSet pieces = {u'R', u'.', u'H'};
    const Move first = manager.SearchBestMove(pieces);
    const uint32_t evals = manager.GetNevals();
    EXPECT_GT(evals, 0u);
    const Move second = manager.SearchBestMove(pieces);
    EXPECT_EQ(manager.GetNevals(), evals) << "the counter restarts with every search";
    EXPECT_EQ(first.eval, second.eval);
    EXPECT_TRUE(manager.GetGameBoard().IsEqual(TestBoards::Inited(10))) << "the search plays on copies";
}

TEST(GameBoardManager, ResetRoundAndScore) {
    GameBoardManager manager(8);
    manager.SetScore(250);
    manager.NextRound();
    manager.NextRound();
    EXPECT_EQ(manager.GetGameBoard().round, 2);
    EXPECT_EQ(manager.GetScore(), 250);
    // Reset keeps the size but empties every cell, the 36 outside cells included, and sets score
    // and round to 0. That differs from a new size-8 board, which has those cells filled and
    // starts at 36.
    manager.ResetGameBoard();
    EXPECT_EQ(manager.GetScore(), 0);
    EXPECT_EQ(manager.GetGameBoard().round, 0);
    EXPECT_EQ(manager.GetGameBoard().BitCount(), 0);
    EXPECT_EQ(manager.GetGameBoard().size, 8);
}

TEST(GameBoardManager, GeneratesThreeOfferedPieces) {
    GameBoardManager manager(10);
    manager.SetPatternGenerate(PatternGenerate(31));
    for (int n = 0; n < 20; ++n) {
        const PieceSet pieces = manager.GeneratePattern(n % 2 == 0);
        for (char16_t c : pieces)
            EXPECT_NE(PatternGenerate::PATTERN_BRIXO.find(c), std::u16string_view::npos) << static_cast<int>(c);
    }
    // Two fresh managers, because the first generator has moved on by 20 deals; equal seeds on
    // equal boards must deal the same.
    GameBoardManager again(10);
    again.SetPatternGenerate(PatternGenerate(31));
    GameBoardManager replay(10);
    replay.SetPatternGenerate(PatternGenerate(31));
    EXPECT_EQ(again.GeneratePattern(false), replay.GeneratePattern(false)) << "a seeded generator replays";
}

TEST(Backend, PutMatrixxDrawsTheSquareRowByRow) {
    Backend backend(10);
    backend.SetFreeSquareOnBoard(0, 0, false);
    backend.SetFreeSquareOnBoard(9, 9, false);
    // Off the diagonal, since the other two cells would look the same with row and column swapped.
    backend.SetFreeSquareOnBoard(3, 1, false);  // row 1, column 3
    std::string expected;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const bool filled = (r == 0 && c == 0) || (r == 9 && c == 9) || (r == 1 && c == 3);
            expected += filled ? "  +  " : "  _  ";
        }
        expected += " \n";
    }
    EXPECT_EQ(backend.putMatrixx(), expected);
    EXPECT_EQ(backend.putMatrixx().substr(0, 17), "  +    _    _    ");

    Backend eight(8);
    const std::string text = eight.putMatrixx();
    // 8 rows of 8 * 5 characters plus a two-character line end make 336. The 36 filled outside
    // cells would show as plus signs if they were drawn.
    EXPECT_EQ(text.size(), 8u * (8 * 5 + 2)) << "the playable square only";
    EXPECT_EQ(text.find('+'), std::string::npos);
}

}  // namespace
