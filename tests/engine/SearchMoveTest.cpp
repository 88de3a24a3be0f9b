/*
 * Tests the move search from one piece up to three, mostly by replaying a reported move on a copy
 * of the start board and demanding the same board and the same evaluation to the last bit. The
 * counter nevals shows how much work a search did, and so which orders of the pieces it tried or
 * skipped. ValidateMove serves as a second check on reported moves and is itself tested with
 * altered ones. For the exhaustive search, Enumerate supplies an independent reference that plays
 * every legal sequence.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameGlobal.h"
#include "engine/PatternManager.h"
#include "engine/SearchMove.h"
#include "engine/ValidateMove.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;
using TestBoards::Inited;

namespace {

// Narrowing each char16_t to char loses nothing here, because the piece names used are ASCII.
std::string Text(const PieceSet& pieces) {
    return std::string{static_cast<char>(pieces[0]), static_cast<char>(pieces[1]), static_cast<char>(pieces[2])};
}

// The board after playing the pieces at the positions, lines cleared as the search clears them.
GameBoard Played(const GameBoard& start, const PieceSet& pieces, const std::array<Position, 3>& at) {
    GameBoard b = start;
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a board. An illegal placement is therefore reported and the replay
    // goes on.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(b.PlaySingleMove(pieces[i], at[i].row, at[i].column, true));
    return b;
}

// The evaluations Search_move makes for each of the six orders of pieces, each with its own searcher.
std::array<uint32_t, 6> EvalsPerOrder(const GameBoard& field, const PieceSet& pieces) {
    std::array<uint32_t, 6> evals{};
    const std::array<Move, 6> orders = SearchMove::GenerateFullMoves(field, pieces);
    for (int i = 0; i < 6; ++i) {
        // nevals adds up over the calls on one searcher, so a fresh one is needed to get the count
        // of a single order.
        SearchMove search;
        search.Search_move(orders[i]);
        evals[i] = search.nevals;
    }
    return evals;
}

// ---- the score bound ---------------------------------------------------------------------------------

TEST(SearchMove, ReportedBoardsKeepTheScoreWithinTheBound) {
    constexpr int32_t kMax = GameGlobal::kMaxScore;
    constexpr int32_t kAbove = std::numeric_limits<int32_t>::max();
    GameBoard board = Inited(10);
    // The scan forms the board of a placement that completes no line from the measures alone.
    board.score = kMax - 10;
    SearchMove search;
    // The square has 25 cells, so the plain sum would be kMax - 10 + 25 = kMax + 15; the reported
    // board has to stop at kMax.
    EXPECT_EQ(search.EvaluateSingleMove(board, u'X').gameBoard.score, kMax);
    EXPECT_EQ(search.SearchBestMove(board, {u'X', u'O', u'H'}).gameBoard.score, kMax);
    board.score = kAbove;  // set from outside: left as it is, never wrapped
    // Adding 25 to the largest int32_t would overflow, so the score has to come back unchanged
    // instead of being raised or pulled down to kMax.
    EXPECT_EQ(search.EvaluateSingleMove(board, u'X').gameBoard.score, kAbove);
    EXPECT_EQ(search.SearchBestMove(board, {u'X', u'O', u'H'}).gameBoard.score, kAbove);
}

// ---- one piece -----------------------------------------------------------------------------------------

TEST(EvaluateSingleMove, TakesTheFirstBestPlacementOnTheEmptyBoard) {
    struct Case {
        char16_t piece;
        double approx;
        uint32_t placements;
    };
    // The placements are the positions of the shape's box on the empty board: 10 * 10 for the
    // single cell, 8 * 8 for the 3 x 3 square and 6 * 6 for the 5 x 5 square. An approx of 0 means
    // that no literal value is checked for that piece.
    const Case cases[] = {{u'.', 103.8913580, 100}, {u'O', 95.7333334, 64}, {u'X', 0, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(c.piece) << "'");
        const GameBoard empty = Inited(10);
        GameBoard corner = empty;
        ASSERT_TRUE(corner.PlaySingleMove(c.piece, 0, 0, true));
        SearchMove search;
        const SingleMove best = search.EvaluateSingleMove(empty, c.piece);
        EXPECT_EQ(best.patternCharacter, c.piece);
        EXPECT_EQ(best.row, 0);
        EXPECT_EQ(best.column, 0);
        // Exact equality is intended: the search may compute the value in another way, but it must
        // match Evaluate on the replayed board bit for bit.
        EXPECT_EQ(best.eval, corner.Evaluate());
        if (c.approx > 0) {
            EXPECT_NEAR(best.eval, c.approx, 1e-7);
        }
        EXPECT_TRUE(best.gameBoard == corner) << "the board after the placement, score included";
        EXPECT_EQ(search.nevals, c.placements) << "every legal placement is evaluated once";
        EXPECT_TRUE(empty == Inited(10));
    }
}

TEST(EvaluateSingleMove, PrefersAPlacementThatClearsLines) {
    // Row 4 lacks (4, 2) and (4, 3): the horizontal pair there clears it.
    GameBoard board = Inited(10);
    for (int c = 0; c < 10; ++c)
        if (c != 2 && c != 3) board.SetPosition(4, c);
    // Resetting the score leaves just the placement in the final sum: 2 for the cells placed and
    // 10 for the cleared row.
    board.score = 0;
    SearchMove search;
    const SingleMove best = search.EvaluateSingleMove(board, u'-');
    EXPECT_EQ(best.row, 4);
    EXPECT_EQ(best.column, 2);
    EXPECT_EQ(best.gameBoard.BitCount(), 0);
    EXPECT_EQ(best.gameBoard.score, 2 + 10);
    EXPECT_EQ(best.eval, Inited(10).Evaluate());
}

TEST(EvaluateSingleMove, NothingFitsOnAFullBoard) {
    const GameBoard full = TestBoards::FullExcept(10, {});
    for (const Pattern& p : PatternManager::PAT) {
        SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(p.GetName()) << "'");
        SearchMove search;
        // The odd starting value shows two things at once: a search without a legal placement adds
        // nothing to the counter, and it does not reset it either.
        search.nevals = 7;
        const SingleMove best = search.EvaluateSingleMove(full, p.GetName());
        EXPECT_EQ(best.eval, 0.0);
        // Position (0, 0) is also what a failed search reports, so the position alone does not
        // tell whether the piece was placed.
        EXPECT_EQ(best.row, 0);
        EXPECT_EQ(best.column, 0);
        EXPECT_TRUE(best.gameBoard == full);
        EXPECT_EQ(search.nevals, 7u);
    }
}

// ---- three pieces -------------------------------------------------------------------------------------

TEST(SearchBestMove, TwoEqualPiecesSearchThreeOrders) {
    const GameBoard empty = Inited(10);
    const PieceSet pieces = {u'o', u'o', u'.'};
    SearchMove search;
    // The counter is global and other tests may have raised it already, so only the difference is
    // compared.
    const uint64_t countBefore = GameGlobal::EvalCount.load();
    const Move best = search.SearchBestMove(empty, pieces);

    EXPECT_EQ(Text(best.pieceCharaters), "oo.");
    const std::array<Position, 3> at = {Position(0, 0), Position(0, 2), Position(0, 4)};
    EXPECT_EQ(best.piecePositions, at);
    const GameBoard after = Played(empty, best.pieceCharaters, at);
    EXPECT_TRUE(best.gameBoard.IsEqual(after));
    EXPECT_EQ(best.eval, after.Evaluate());
    EXPECT_NEAR(best.eval, 95.6827159, 1e-7);

    const std::array<uint32_t, 6> perOrder = EvalsPerOrder(empty, pieces);
    // Two equal pieces leave three different sequences, "oo.", "o.o" and ".oo". Searching the
    // other three orders would repeat work and show up as a higher count.
    EXPECT_EQ(search.nevals, perOrder[0] + perOrder[1] + perOrder[4]) << "orders 0, 1 and 4 only";
    // EvalsPerOrder has run its own searches by now, so this also requires that Search_move alone
    // leaves the global counter untouched.
    EXPECT_EQ(GameGlobal::EvalCount.load() - countBefore, search.nevals);
}

TEST(SearchBestMove, DistinctPiecesSearchAllOrdersAndTheBestNeedNotBeTheGivenOne) {
    const GameBoard empty = Inited(10);
    const PieceSet pieces = {u'R', u'.', u'H'};
    SearchMove search;
    const Move best = search.SearchBestMove(empty, pieces);

    EXPECT_EQ(Text(best.pieceCharaters), "HR.");
    // The 'H' fills columns 0 to 4 of row 0, the 'R' lies below it with its corner at (1, 0) and
    // covers row 1 up to column 2, and the single cell follows at (1, 3).
    const std::array<Position, 3> at = {Position(0, 0), Position(1, 0), Position(1, 3)};
    EXPECT_EQ(best.piecePositions, at);
    const GameBoard after = Played(empty, best.pieceCharaters, at);
    EXPECT_TRUE(best.gameBoard.IsEqual(after));
    EXPECT_EQ(best.eval, after.Evaluate());
    EXPECT_NEAR(best.eval, 93.5888888, 1e-7);
    EXPECT_TRUE(ValidateMove::IsvalidMove(empty, best));

    // No two of the six orders are alike here, so none may be skipped and the total is the sum
    // over all of them.
    uint32_t all = 0;
    for (uint32_t n : EvalsPerOrder(empty, pieces)) all += n;
    EXPECT_EQ(search.nevals, all);
}

TEST(SearchBestMove, ThreeEqualPiecesSearchTheFirstOrderOnly) {
    const GameBoard board = TestBoards::WithCells(10, {{0, 0}, {4, 5}, {9, 9}});
    SearchMove search;
    const Move best = search.SearchBestMove(board, {u'l', u'l', u'l'});
    EXPECT_EQ(Text(best.pieceCharaters), "lll");
    EXPECT_EQ(search.nevals, EvalsPerOrder(board, {u'l', u'l', u'l'})[0]);
    EXPECT_TRUE(ValidateMove::IsvalidMove(board, best));
}

TEST(SearchBestMove, TiesKeepTheGivenOrder) {
    // Nothing fits: every order evaluates to 0 and the first is returned as given.
    const GameBoard full = TestBoards::FullExcept(10, {});
    SearchMove search;
    const Move best = search.SearchBestMove(full, {u'R', u'.', u'H'});
    EXPECT_EQ(Text(best.pieceCharaters), "R.H");
    EXPECT_EQ(best.eval, 0.0);
    EXPECT_EQ(search.nevals, 0u);
    EXPECT_TRUE(best.gameBoard.IsEqual(full));
}

TEST(SearchBestMove, TheEvaluationIsThatAfterTheThirdPiece) {
    // A filled cell in rows 4 and 9 of columns 4 and 9 leaves no room for the 5 x 5 square: a chain ending
    // with it scores 0 even though two pieces were placed, while a chain where it comes earlier goes on.
    const GameBoard blocked = TestBoards::WithCells(10, {{4, 4}, {4, 9}, {9, 4}, {9, 9}});
    ASSERT_FALSE(blocked.CanPut(PatternManager::X));
    SearchMove search;
    const Move lastFails = search.Search_move(Move({u'.', u'.', u'X'}, 0, 1, 2, blocked));
    EXPECT_EQ(lastFails.eval, 0.0);
    // The two single cells stay on the board, 4 + 2 = 6 cells, although the evaluation is 0. A
    // zero evaluation thus does not mean an unchanged board.
    EXPECT_EQ(lastFails.gameBoard.BitCount(), blocked.BitCount() + 2);
    EXPECT_EQ(lastFails.piecePositions[2], Position(0, 0)) << "no placement found";

    const Move best = search.SearchBestMove(blocked, {u'.', u'.', u'X'});
    EXPECT_EQ(Text(best.pieceCharaters), ".X.") << "the first order that ends on a placed piece";
    EXPECT_GT(best.eval, 0.0);
    EXPECT_EQ(best.eval, best.gameBoard.Evaluate());
    EXPECT_TRUE(ValidateMove::IsvalidMove(blocked, best)) << "the square's failed placement is skipped";
}

TEST(SearchBestMove, LeavesTheFieldUntouched) {
    const GameBoard board = TestBoards::WithCells(8, {{1, 1}, {6, 2}});
    const GameBoard before = board;
    SearchMove search;
    (void)search.SearchBestMove(board, {u'T', u'i', u'o'});
    EXPECT_TRUE(board == before);
}

TEST(ValidateMove, RejectsAMoveThatDoesNotLeadToItsBoard) {
    const GameBoard empty = Inited(10);
    SearchMove search;
    Move best = search.SearchBestMove(empty, {u'R', u'.', u'H'});
    ASSERT_TRUE(ValidateMove::IsvalidMove(empty, best));
    Move moved = best;
    // The third piece is the single cell, and (5, 5) is free on this board. The altered move is
    // legal, so it can be rejected only because its final board differs.
    moved.piecePositions[2] = Position(5, 5);
    EXPECT_FALSE(ValidateMove::IsvalidMove(empty, moved));
    Move overlapping = best;
    overlapping.piecePositions[2] = Position(0, 0);  // on the 'H': skipped, so the boards differ
    EXPECT_FALSE(ValidateMove::IsvalidMove(empty, overlapping));
}

// ---- greedy and exhaustive ---------------------------------------------------------------------------

struct Exhaustive {
    // Starts at 0, the value a search reports when the last piece does not fit, so a start without
    // any complete sequence gives the same result.
    double best = 0;
    uint32_t legal = 0;
};

// Every placement of the three pieces in their order, lines cleared after each.
Exhaustive Enumerate(const GameBoard& start, const PieceSet& pieces) {
    Exhaustive out;
    // Tries each position of one piece and hands every resulting board to next. The callback is a
    // generic parameter because each nesting level below passes a closure of its own type.
    const auto scan = [&](const GameBoard& b, char16_t piece, const auto& next) {
        const Pattern& p = PatternManager::GetPattern(piece);
        // The upper bounds keep the shape's box on the board: a piece three rows high on a board
        // of size 8 starts in rows 0 to 5. A box larger than the board gives no iterations.
        for (int r = 0; r <= b.size - p.y; ++r)
            for (int c = 0; c <= b.size - p.x; ++c) {
                // Each position starts from a new copy, since a placement and the lines it clears
                // must not carry over to the next position.
                GameBoard played = b;
                if (played.PlaySingleMove(p, r, c, true)) next(played);
            }
    };
    scan(start, pieces[0], [&](const GameBoard& b1) {
        scan(b1, pieces[1], [&](const GameBoard& b2) {
            scan(b2, pieces[2], [&](const GameBoard& b3) {
                // Reached only when all three pieces were placed; a sequence that gets stuck
                // earlier counts neither as legal nor towards the best.
                ++out.legal;
                out.best = std::max(out.best, b3.Evaluate());
            });
        });
    });
    return out;
}

TEST(SearchGreedyAndExhaustive, ExhaustiveIsAtLeastAsGoodAsGreedy) {
    const GameBoard board = TestBoards::WithCells(
        8, {{0, 0}, {0, 1}, {1, 0}, {2, 5}, {3, 3}, {4, 4}, {5, 1}, {6, 6}, {7, 2}, {7, 7}, {3, 7}});
    const PieceSet pieces = {u'I', u'o', u'_'};
    SearchMove search;

    const Move greedy = search.SearchBestMoveGreedily(board, pieces);
    EXPECT_TRUE(ValidateMove::IsvalidMove(board, greedy));
    EXPECT_EQ(greedy.eval, greedy.gameBoard.Evaluate());
    EXPECT_EQ(greedy.pieceCharaters[0], search.SearchBestSingleMove(board, pieces).patternCharacter)
        << "the greedy chain starts with the best single piece";
    // The greedy search may reorder the pieces, so both texts are sorted before they are compared.
    std::string placed = Text(greedy.pieceCharaters), given = Text(pieces);
    std::sort(placed.begin(), placed.end());
    std::sort(given.begin(), given.end());
    EXPECT_EQ(placed, given) << "each piece placed once";

    // Exhaustive in the order the greedy chain found: that chain is one of the sequences it tries.
    search.depth = 0;
    uint32_t evals = 0;
    const Move exhaustive = search.RecSearch(board, Move(greedy.pieceCharaters, 0, 1, 2, board), Move(), evals);
    // The depth was set to 0 before the call and has to be back there afterwards, so each level
    // must undo its own change.
    EXPECT_EQ(search.depth, 0);
    EXPECT_TRUE(ValidateMove::IsvalidMove(board, exhaustive));
    // This must hold on any board, because the greedy chain is among the sequences tried. The
    // strict comparison at the end is a property of this particular position.
    EXPECT_GE(exhaustive.eval, greedy.eval);
    EXPECT_EQ(exhaustive.eval, exhaustive.gameBoard.Evaluate());
    EXPECT_EQ(Text(exhaustive.pieceCharaters), Text(greedy.pieceCharaters));

    const Exhaustive reference = Enumerate(board, greedy.pieceCharaters);
    EXPECT_EQ(exhaustive.eval, reference.best);
    EXPECT_EQ(evals, reference.legal);
    EXPECT_GT(exhaustive.eval, greedy.eval) << "this position rewards looking ahead";
}

TEST(SearchGreedyAndExhaustive, BestSingleMovePicksTheStrictlyBestPiece) {
    const GameBoard board = TestBoards::WithCells(10, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}});
    SearchMove search;
    // The expected winner stands in the middle, so a search that simply kept the first or the last
    // candidate would fail. Placed at (4, 7), it fills columns 7 to 9, the three cells row 4
    // lacks.
    const std::array<char16_t, 3> pieces = {u'.', u'_', u'o'};
    const SingleMove best = search.SearchBestSingleMove(board, pieces);
    EXPECT_EQ(best.patternCharacter, u'_') << "the three-cell line completes row 4";
    EXPECT_EQ(best.row, 4);
    EXPECT_EQ(best.column, 7);
}

}  // namespace
