/*
 * Checks how a set of three pieces is dealt, either by the weighted random draw or by the smart
 * way that ranks the pieces on the current board. A scripted random source supplies the draws
 * together with the range expected for each, so these tests fix both the order and the number of
 * draws. For the smart way, Ranked and SortedCandidates recompute the ranking and the sorted
 * candidate sets with SearchMove, Spread chooses indexes that need no redraw, and Script turns
 * them into the draws the generator will ask for. Ranges are half open: the upper end is not
 * drawn.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameGlobal.h"
#include "engine/PatternGenerate.h"
#include "engine/SearchMove.h"
#include "tests/engine/RecordingRandom.h"
#include "tests/engine/ScriptedRandom.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;

namespace {

// Narrowing to char loses nothing for the ASCII piece names used here, and comparing strings gives
// readable failures.
std::string Text(const PieceSet& pieces) {
    return std::string{static_cast<char>(pieces[0]), static_cast<char>(pieces[1]), static_cast<char>(pieces[2])};
}

bool Offered(char16_t c) { return PatternGenerate::PATTERN_BRIXO.find(c) != std::u16string_view::npos; }

// ---- the random draw ----------------------------------------------------------------------------------

TEST(GenerateRandomPattern, DrawsAThenBThenASpareAndRedrawsOnRepeats) {
    // The draws are slots in a pool of 41 where a piece may hold several: 26, 27 and 28 are all o.
    // In the second case a and b are both o, so b takes the spare from slot 0, the single cell,
    // and slot 8 gives the new spare I.
    struct Case {
        const char* name;
        std::vector<int> draws;  // every one asked for over [0, 41)
        const char* pieces;
    };
    // The 23 draws are one each for a, b and the spare, then ten redraws while b repeats a and ten
    // while c repeats. After that the repeat is accepted, so a constant source cannot hang the
    // call.
    const std::vector<int> sameTwentyThree(23, 26);
    const Case cases[] = {
        {"three different at once", {0, 2, 5}, ".i-"},
        {"b repeats a: b takes the spare, a new spare is drawn", {26, 27, 0, 8}, "o.I"},
        {"b takes spares until it differs", {26, 27, 28, 2, 14}, "oir"},
        {"c is redrawn while it repeats a or b", {0, 2, 3, 1, 40}, ".iO"},
        {"a constant source gives up after ten redraws each", sameTwentyThree, "ooo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        for (int v : c.draws) random.Add(0, 41, v);
        EXPECT_EQ(Text(PatternGenerate::GenerateRandomPattern(random)), c.pieces);
        // Draws left over would mean that the generator stopped early; their number is part of
        // what is tested.
        EXPECT_TRUE(random.Finished()) << random.Used() << " of " << c.draws.size() << " draws used";
    }
}

TEST(GenerateRandomPattern, FollowsTheWeightsOfThePool) {
    UniformRandom random(41000);
    int firstSmallSquare = 0, firstLargeSquare = 0, repeats = 0;
    for (int n = 0; n < 41000; ++n) {
        const PieceSet p = PatternGenerate::GenerateRandomPattern(random);
        for (char16_t c : p) ASSERT_TRUE(Offered(c)) << "drawn " << static_cast<int>(c);
        // Counted on the first piece, because it is not redrawn and so shows the plain weights;
        // the other two are skewed by the rule against repeats.
        firstSmallSquare += p[0] == u'o';
        firstLargeSquare += p[0] == u'O';
        repeats += p[0] == p[1] || p[0] == p[2] || p[1] == p[2];
    }
    // 6 and 1 slots of the 41 that are drawn from; several standard deviations of slack.
    EXPECT_GT(firstSmallSquare, 5400);
    // One slot is worth about 41000 / 41 = 1000 draws, so o is expected near 6000 and O near 1000.
    EXPECT_LT(firstSmallSquare, 6600);
    EXPECT_GT(firstLargeSquare, 800);
    EXPECT_LT(firstLargeSquare, 1200);
    // The limit of ten redraws could in theory let a repeat through. With these weights that is
    // very rare, and the fixed seed makes the outcome repeatable.
    EXPECT_EQ(repeats, 0);
}

TEST(GenerateRandomPattern, ASeededGeneratorReplaysItsDraws) {
    const PatternGenerate first(1234), second(1234), other(99);
    std::vector<PieceSet> a, b, c;
    // Eight sets are compared, since a single one could match by chance between different seeds.
    for (int n = 0; n < 8; ++n) {
        a.push_back(first.GenerateRandomPattern());
        b.push_back(second.GenerateRandomPattern());
        c.push_back(other.GenerateRandomPattern());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// ---- choosing between the two ways -------------------------------------------------------------------------

GameBoard WithFilled(int size, int inner) {
    // Fills inner cells row by row inside the square: on size 8, k = 23 is cell (2,7). The score
    // goes back to 0 because the filling has earned points and the score decides the ranges of the
    // smart draw.
    GameBoard board = TestBoards::Inited(size);
    for (int k = 0; k < inner; ++k) board.SetPosition(k / size, k % size);
    board.score = 0;
    return board;
}

TEST(GeneratePattern, SmartFromSixtyFilledCellsWhenAsked) {
    struct Case {
        const char* name;
        GameBoard board;
        bool isSmart;
        bool smart;
    };
    // The threshold counts the filled outside cells as well: on size 8 there are 36 of them, so 24
    // inner cells are enough to reach 60.
    const Case cases[] = {
        {"59 cells", WithFilled(10, 59), true, false},
        {"60 cells", WithFilled(10, 60), true, true},
        {"60 cells, smart not asked for", WithFilled(10, 60), false, false},
        {"full board, smart not asked for", WithFilled(10, 100), false, false},
        {"size 8: 36 outside + 23 inner", WithFilled(8, 23), true, false},
        {"size 8: 36 outside + 24 inner", WithFilled(8, 24), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRandom random(5);
        // Starts with the opposite answer and an entry number that no case expects, so a field the
        // call left alone would fail the checks.
        DealChoice choice{!c.smart, 7};  // overwritten by the call
        const PieceSet pieces = PatternGenerate::GeneratePattern(c.board, c.isSmart, false, random, &choice);
        // Asserted because front() below needs at least one recorded range.
        ASSERT_FALSE(random.ranges.empty());
        EXPECT_EQ(choice.smart, c.smart);
        EXPECT_EQ(choice.scoreEntry, c.smart ? 0 : -1) << "score 0 is in the first entry";
        const bool allFromThePool = std::all_of(random.ranges.begin(), random.ranges.end(),
                                                [](const auto& r) { return r == std::make_pair(0, 41); });
        if (c.smart) {
            EXPECT_EQ(random.ranges.front(), std::make_pair(0, 4)) << "the smart way draws the first piece of four";
        } else {
            EXPECT_TRUE(allFromThePool);
        }
        for (char16_t p : pieces) EXPECT_TRUE(Offered(p));
    }
}

// ---- the smart generation ---------------------------------------------------------------------------------

struct Triple {
    // Indexes into the ranked pieces, 0 being the best.
    int a, b, c;
};
using Triples = std::array<Triple, 10>;

// The 19 pieces ranked by the board their best placement leaves, best first, ties in catalogue order.
std::u16string Ranked(const GameBoard& board) {
    SearchMove search;
    std::vector<std::pair<double, char16_t>> evals;
    for (char16_t c : PatternGenerate::PATTERN_BRIXO) evals.emplace_back(search.EvaluateSingleMove(board, c).eval, c);
    // Comparing the evaluation alone matters: sorting whole pairs would break ties by character
    // code instead of keeping the catalogue order.
    std::stable_sort(evals.begin(), evals.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::u16string ranked;
    for (const auto& e : evals) ranked += e.second;
    return ranked;
}

// The candidates of the ranked indexes, searched and sorted best first (ties keep their order).
std::vector<Move> SortedCandidates(const GameBoard& board, const Triples& triples) {
    const std::u16string ranked = Ranked(board);
    SearchMove search;
    std::vector<Move> candidates;
    for (const Triple& t : triples)
        candidates.push_back(search.SearchBestMove(board, {ranked[t.a], ranked[t.b], ranked[t.c]}));
    // The last draw of the generator is an index into this order, so ties have to fall the same
    // way here as there.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Move& x, const Move& y) { return x.eval > y.eval; });
    return candidates;
}

// Moves value on by one, wrapping inside the range, until it is not in avoid. From 17 in the range
// 14 to 18 the next is 14 + (17 - 14 + 1) % 4 = 14. The range must hold a value that is not in
// avoid, or the loop would not end; the widths used here are 4 and 18, against at most two values
// to avoid.
int Step(int value, MinMaxValue range, std::initializer_list<int> avoid) {
    const int width = range.GetMax() - range.GetMin();
    while (std::find(avoid.begin(), avoid.end(), value) != avoid.end())
        value = range.GetMin() + (value - range.GetMin() + 1) % width;
    return value;
}

// Ten candidates spread over the ranges, none needing a redraw.
Triples Spread(MinMaxValue first, MinMaxValue second, MinMaxValue third) {
    // The factors 1, 3 and 7 scatter the indexes. With the ranges 0 to 4, 14 to 18 and 0 to 18, i
    // = 4 gives a = 0, b = 14 + 13 % 4 = 15 and c = 33 % 18 = 15; c repeats b, so Step moves it to
    // 16.
    Triples triples{};
    for (int i = 0; i < 10; ++i) {
        const auto in = [](MinMaxValue r, int k) { return r.GetMin() + k % (r.GetMax() - r.GetMin()); };
        const int a = in(first, i);
        const int b = Step(in(second, 3 * i + 1), second, {a});
        const int c = Step(in(third, 7 * i + 5), third, {a, b});
        triples[i] = {a, b, c};
    }
    return triples;
}

ScriptedRandom Script(const Triples& triples, MinMaxValue first, MinMaxValue second, MinMaxValue third,
                      MinMaxValue pick, int k) {
    // Lists the draws in the order the generator makes them: a, b and c for each candidate in
    // turn, then one pick among the sorted sets. This holds for triples without repeats, as a
    // repeat would make the generator ask for further numbers.
    ScriptedRandom random;
    for (const Triple& t : triples) {
        random.Add(first.GetMin(), first.GetMax(), t.a);
        random.Add(second.GetMin(), second.GetMax(), t.b);
        random.Add(third.GetMin(), third.GetMax(), t.c);
    }
    random.Add(pick.GetMin(), pick.GetMax(), k);
    return random;
}

GameBoard CrowdedBoard() {
    // Seeded anew on each call, so the tests that use this board get the same one; the guard test
    // on sorting relies on that.
    UniformRandom random(2);
    return TestBoards::Crowded(random, 60);
}

TEST(SmartGeneratePattern, RanksThePiecesByTheBoardTheyLeave) {
    // Isolated empty cells, every line with at least one, and a single vertical pair in column 4 that is
    // all rows 4 and 5 lack: the pair clears those two rows and the column, a single cell one line at
    // best, and no other piece fits anywhere, so those keep their catalogue order behind the two.
    const GameBoard board = TestBoards::FullExcept(10, {{0, 0},
                                                        {0, 5},
                                                        {1, 2},
                                                        {1, 7},
                                                        {2, 9},
                                                        {3, 1},
                                                        {3, 6},
                                                        {4, 4},
                                                        {5, 4},
                                                        {6, 3},
                                                        {6, 8},
                                                        {7, 0},
                                                        {7, 5},
                                                        {8, 2},
                                                        {8, 7},
                                                        {9, 6},
                                                        {9, 9}});
    // Asserted first, because the indexes below would name other pieces under another ranking.
    ASSERT_EQ(Ranked(board), u"i.-I_rtjlhvoHVRTJLO") << "the reference ranking";

    const MinMaxValue first(0, 4), wide(0, 18), pick(0, 1);
    Triples triples{};
    // 2 + i and 17 - i cannot meet, as 2 * i would have to be 15, and i % 2 stays below both, so
    // no redraw is needed.
    for (int i = 0; i < 10; ++i) triples[i] = {i % 2, 2 + i, 17 - i};
    ScriptedRandom random = Script(triples, first, wide, wide, pick, 0);
    const PieceSet pieces = PatternGenerate::SmartGeneratePattern(board, false, random);
    EXPECT_TRUE(random.Finished());
    EXPECT_EQ(Text(pieces), Text(SortedCandidates(board, triples)[0].pieceCharaters));
    for (char16_t c : pieces) EXPECT_TRUE(Offered(c));
}

// One score with the ranges expected for it. The range of the third piece is left out because it
// is 0 to 18 in each case.
struct Band {
    const char* name;
    int score;
    bool isEasier;
    MinMaxValue first, second, pick;
    int k;
    int entry;  // the score range entry the set comes from; -1 for the default range
};

// googletest finds this through the namespace of Band and prints the name of a failing case
// instead of the raw bytes of the struct.
void PrintTo(const Band& b, std::ostream* os) { *os << b.name; }

class SmartGenerateBands : public testing::TestWithParam<Band> {};

TEST_P(SmartGenerateBands, DrawsFromTheRangesOfTheScoreAndReturnsTheSortedCandidate) {
    const Band& band = GetParam();
    GameBoard board = CrowdedBoard();
    // Set before the expected result is computed, so that the generator and the reference search
    // work on the same board.
    board.score = band.score;
    const MinMaxValue third(0, 18);
    const Triples triples = Spread(band.first, band.second, third);
    ScriptedRandom random = Script(triples, band.first, band.second, third, band.pick, band.k);
    DealChoice choice;
    const PieceSet pieces = PatternGenerate::SmartGeneratePattern(board, band.isEasier, random, &choice);
    EXPECT_TRUE(random.Finished()) << random.Used() << " draws";
    // band.k is the scripted pick, so the result must be the set at that place after sorting, not
    // the one drawn at that place.
    EXPECT_EQ(Text(pieces), Text(SortedCandidates(board, triples)[band.k].pieceCharaters));
    EXPECT_TRUE(choice.smart);
    EXPECT_EQ(choice.scoreEntry, band.entry);
}

// The cases sit on both sides of the borders at 700 and 1500. As the score grows, the second piece
// comes from ranks 14 to 17, near the end of the ranking, and the pick moves from the best set to
// one of the best nine and then to the ninth. isEasier shifts this back: 1500 then gets the ranges
// that 700 gets without it, and 1501 those of 1000.
INSTANTIATE_TEST_SUITE_P(
    Scores, SmartGenerateBands,
    testing::Values(Band{"Zero", 0, false, {0, 4}, {0, 18}, {0, 1}, 0, 0},
                    Band{"Below700", 699, false, {0, 4}, {0, 18}, {0, 1}, 0, 0},
                    Band{"Exactly700", 700, false, {0, 4}, {0, 18}, {0, 9}, 3, 1},
                    Band{"Middle", 1000, false, {0, 4}, {14, 18}, {0, 9}, 5, 1},
                    Band{"Below1500", 1499, false, {0, 4}, {14, 18}, {0, 9}, 8, 1},
                    Band{"Exactly1500", 1500, false, {0, 18}, {14, 18}, {8, 9}, 8, 2},
                    Band{"High", 5000, false, {0, 18}, {14, 18}, {8, 9}, 8, 2},
                    Band{"EasierAt1000", 1000, true, {0, 4}, {0, 18}, {0, 1}, 0, 0},
                    Band{"EasierAt1500", 1500, true, {0, 4}, {0, 18}, {0, 9}, 2, 1},
                    Band{"EasierAbove1500", 1501, true, {0, 4}, {14, 18}, {0, 9}, 6, 1},
                    Band{"NegativeScoreUsesTheDefaultRange", -1, false, {0, 4}, {0, 18}, {0, 9}, 4, -1}),
    [](const testing::TestParamInfo<Band>& testInfo) { return std::string(testInfo.param.name); });

TEST(SmartGeneratePattern, TheCandidatesAreSortedBeforeOneIsPicked) {
    // Guards the band cases: on their board the best candidate is not simply the first one drawn, and
    // the ninth best is not the ninth drawn.
    const GameBoard board = CrowdedBoard();
    const Triples triples = Spread({0, 4}, {0, 18}, {0, 18});
    const std::u16string ranked = Ranked(board);
    SearchMove search;
    std::vector<double> drawnOrder;
    for (const Triple& t : triples)
        drawnOrder.push_back(search.SearchBestMove(board, {ranked[t.a], ranked[t.b], ranked[t.c]}).eval);
    const std::vector<Move> sorted = SortedCandidates(board, triples);
    EXPECT_NE(sorted[0].eval, drawnOrder[0]);
    EXPECT_NE(sorted[8].eval, drawnOrder[8]);
    // If these two were equal, the bands that pick the first and the ninth set could not be told
    // apart by evaluation.
    EXPECT_GT(sorted[0].eval, sorted[8].eval);
}

TEST(SmartGeneratePattern, RedrawsRepeatedIndexesAtMostTenTimes) {
    const GameBoard board = CrowdedBoard();
    ScriptedRandom random;
    // Candidate 0: b is redrawn twice, c twice.
    random.Add(0, 4, 1);
    // Against a = 1, b draws 1, 1 and 2 and settles at 2. Then c draws 1, which repeats a, and 2,
    // which repeats b, and settles at 3.
    for (int v : {1, 1, 2}) random.Add(0, 18, v);
    for (int v : {1, 2, 3}) random.Add(0, 18, v);
    // Candidate 1: b and c keep repeating a, and each gives up after ten redraws.
    random.Add(0, 4, 2);
    // Eleven draws are the first one and its ten redraws. The repeat is then kept, so this
    // candidate holds the same piece three times and still takes part in the sorting.
    for (int n = 0; n < 11; ++n) random.Add(0, 18, 2);
    for (int n = 0; n < 11; ++n) random.Add(0, 18, 2);
    Triples triples{};
    triples[0] = {1, 2, 3};
    triples[1] = {2, 2, 2};
    for (int i = 2; i < 10; ++i) {
        // 4 + i and 17 - i differ for whole i, and both exceed i % 4, so these eight candidates
        // take three draws each.
        triples[i] = {i % 4, 4 + i, 17 - i};
        random.Add(0, 4, triples[i].a);
        random.Add(0, 18, triples[i].b);
        random.Add(0, 18, triples[i].c);
    }
    random.Add(0, 1, 0);
    const PieceSet pieces = PatternGenerate::SmartGeneratePattern(board, false, random);
    EXPECT_TRUE(random.Finished()) << random.Used() << " draws";
    EXPECT_EQ(Text(pieces), Text(SortedCandidates(board, triples)[0].pieceCharaters));
}

TEST(SmartGeneratePattern, NeverReturnsTheProbeSquare) {
    UniformRandom random(8);
    // The score index n % 6 and the flag n % 2 move together: 500, 1000 and 4000 run with
    // isEasier, and 0, 700 and 1500 without, each on four boards.
    for (int n = 0; n < 24; ++n) {
        GameBoard board = TestBoards::Crowded(random, 60);
        board.score = std::array<int, 6>{0, 500, 700, 1000, 1500, 4000}[n % 6];
        const PieceSet pieces = PatternGenerate::SmartGeneratePattern(board, n % 2 == 1, random);
        for (char16_t c : pieces) ASSERT_TRUE(Offered(c)) << "drawn " << static_cast<int>(c);
    }
    // Only a single cell fits: the call still returns three offered pieces.
    const PieceSet pieces = PatternGenerate::SmartGeneratePattern(TestBoards::FullExcept(10, {{3, 3}}), false, random);
    for (char16_t c : pieces) EXPECT_TRUE(Offered(c));
}

TEST(SmartGeneratePattern, AddsItsEvaluationsToTheRunningTotal) {
    const GameBoard board = CrowdedBoard();
    const Triples triples = Spread({0, 4}, {0, 18}, {0, 18});
    const std::u16string ranked = Ranked(board);
    // One object serves the 19 single placements and the ten searches, so nevals has to add up
    // over its calls to give the total.
    SearchMove reference;
    for (char16_t c : PatternGenerate::PATTERN_BRIXO) (void)reference.EvaluateSingleMove(board, c);
    for (const Triple& t : triples) (void)reference.SearchBestMove(board, {ranked[t.a], ranked[t.b], ranked[t.c]});

    // The scripted draws make the generator build the same ten candidates as the reference; other
    // sets could need another number of evaluations.
    ScriptedRandom random = Script(triples, {0, 4}, {0, 18}, {0, 18}, {0, 1}, 0);
    // The total is shared by the process and may already hold the work of earlier tests, so the
    // difference is compared. It is read after the reference has run, which keeps that work out of
    // it.
    const uint64_t before = GameGlobal::EvalCount.load();
    (void)PatternGenerate::SmartGeneratePattern(board, false, random);
    EXPECT_EQ(GameGlobal::EvalCount.load() - before, reference.nevals)
        << "the single placements of the ranking and every candidate search, each counted once";
}

}  // namespace
