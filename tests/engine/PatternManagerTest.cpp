/*
 * Checks the piece catalogue and the lookups built on it. Expected shapes are written as row
 * pictures, MaskOf turns them into bit masks, and the tests compare these with the entries of
 * PatternManager::PAT, whose cell counts and box sizes must agree with their own masks. Lookups
 * are compared by address, so GetPattern has to hand out the catalogue entries themselves, and a
 * character outside the catalogue has to end in UnknownPieceError. The last test counts the
 * characters of the random pool.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameBoardManager.h"
#include "engine/GameGlobal.h"
#include "engine/PatternManager.h"
#include "engine/UnknownPieceError.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;

namespace {

// The mask of a picture given as rows from the top, '1' for a cell, rows separated by '/'.
uint64_t MaskOf(const std::string& picture) {
    uint64_t mask = 0;
    int row = 0, column = 0;
    for (char ch : picture) {
        if (ch == '/') {
            ++row;
            column = 0;
            continue;
        }
        // Cells are numbered row * 10 + column from the top bit down: "11/10" sets numbers 0, 1
        // and 10, which are bits 63, 62 and 53. The number must not exceed 63, since a negative
        // shift count is undefined.
        if (ch == '1') mask |= uint64_t{1} << (63 - (row * 10 + column));
        ++column;
    }
    return mask;
}

TEST(PatternManagerCatalogue, HoldsTheTwentyShapesInOrder) {
    struct Entry {
        char16_t name;
        const char* picture;
    };
    const Entry catalogue[] = {
        {u'.', "1"},           {u'i', "1/1"},         {u'-', "11"},          {u'I', "1/1/1"},
        {u'_', "111"},         {u'r', "11/10"},       {u'l', "10/11"},       {u'j', "01/11"},
        {u't', "11/01"},       {u'o', "11/11"},       {u'v', "1/1/1/1"},     {u'h', "1111"},
        {u'V', "1/1/1/1/1"},   {u'H', "11111"},       {u'R', "111/100/100"}, {u'L', "100/100/111"},
        {u'J', "001/001/111"}, {u'T', "111/001/001"}, {u'O', "111/111/111"}, {u'X', "11111/11111/11111/11111/11111"},
    };
    // Asserted, not just expected, because the loop below indexes PAT up to 19 and must not run on
    // a shorter catalogue.
    ASSERT_EQ(PatternManager::npats, 20);
    ASSERT_EQ(PatternManager::PAT.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const Pattern& p = PatternManager::PAT[i];
        SCOPED_TRACE(testing::Message() << "entry " << i << " '" << static_cast<char>(catalogue[i].name) << "'");
        EXPECT_EQ(p.GetName(), catalogue[i].name);
        EXPECT_EQ(p.f1, MaskOf(catalogue[i].picture));
        EXPECT_EQ(&PatternManager::GetPattern(catalogue[i].name), &p);
    }
    // One second word serves the whole class and can stay zero: the last cell of the largest
    // shape, (4, 4), has number 44 and still lies in the first 64 bits.
    EXPECT_EQ(Pattern::f2, 0u);
}

TEST(PatternManagerCatalogue, CellCountAndBoxAgreeWithTheMask) {
    for (const Pattern& p : PatternManager::PAT) {
        SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(p.GetName()) << "'");
        EXPECT_EQ(p.w, std::popcount(p.f1));
        // The starting values lie outside the real indexes, so the first set bit replaces all
        // four. An empty mask would leave minRow at 10 and fail below.
        int minRow = 10, maxRow = -1, minColumn = 10, maxColumn = -1;
        for (int k = 0; k < 64; ++k)
            if (p.f1 & (uint64_t{1} << (63 - k))) {
                minRow = std::min(minRow, k / 10);
                maxRow = std::max(maxRow, k / 10);
                minColumn = std::min(minColumn, k % 10);
                maxColumn = std::max(maxColumn, k % 10);
            }
        EXPECT_EQ(minRow, 0);
        EXPECT_EQ(minColumn, 0);
        EXPECT_EQ(maxColumn + 1, p.x);
        EXPECT_EQ(maxRow + 1, p.y);
    }
}

TEST(PatternManagerCatalogue, NamedPatternsAreTheCatalogueEntries) {
    EXPECT_EQ(&PatternManager::GetPattern(u'O'), &PatternManager::O);
    EXPECT_EQ(&PatternManager::GetPattern(u'H'), &PatternManager::H);
    EXPECT_EQ(&PatternManager::GetPattern(u'V'), &PatternManager::V);
    EXPECT_EQ(&PatternManager::GetPattern(u'X'), &PatternManager::X);
    EXPECT_EQ(PatternManager::O.w, 9);
    EXPECT_EQ(PatternManager::X.w, 25);
}

TEST(PatternManagerCatalogue, NewGameBoardIsAMaskOfSizeTen) {
    const GameBoard square = PatternManager::GetPattern(u'X').NewGameBoard();
    EXPECT_EQ(square.BitCount(), 25);
    EXPECT_EQ(std::popcount(square.f1), 25);
    EXPECT_EQ(square.f2, 0u);
    EXPECT_EQ(square.size, 10);
    EXPECT_EQ(square.aligns, nullptr);
    EXPECT_EQ(square.score, 0);
    EXPECT_EQ(TestBoards::FilledCells(PatternManager::GetPattern(u'j').NewGameBoard()),
              (std::vector<Position>{{0, 1}, {1, 0}, {1, 1}}));
}

TEST(PatternManagerUnknownPiece, FailsLoudlyNamingTheCharacter) {
    struct Case {
        char16_t c;
        const char* named;
    };
    // Printable ASCII is named in quotes, the rest as U+ and four hex digits. Lower case 'x' must
    // fail although 'X' is a piece.
    const Case cases[] = {{u'Z', "'Z'"},         {u'\0', "U+0000"},     {u'x', "'x'"},
                          {u'\u00E9', "U+00E9"}, {u'\u4E2D', "U+4E2D"}, {u'\u0080', "U+0080"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            (void)PatternManager::GetPattern(c.c);
            ADD_FAILURE() << "no exception";
        } catch (const UnknownPieceError& e) {
            EXPECT_EQ(e.character, c.c);
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(PatternManagerUnknownPiece, EveryLookupByCharacterThrows) {
    GameBoard board = TestBoards::Inited(10);
    const GameBoard before = board;
    EXPECT_THROW(board.PlaySingleMove(u'Z', 0, 0, true), UnknownPieceError);
    EXPECT_TRUE(board == before);
    GameBoardManager manager(10);
    EXPECT_THROW(manager.CanPut(u'Z'), UnknownPieceError);
    // The leading '.' is a known piece, so the throw has to come from the second character.
    EXPECT_THROW(manager.CanPut(std::u16string_view(u".Z")), UnknownPieceError);
    EXPECT_THROW(manager.PlayPattern(u'?', 0, 0), UnknownPieceError);
}

TEST(GameGlobalPool, RandomPoolHasTheWeightsOfTheDraw) {
    const std::u16string_view pool = GameGlobal::RAND_BRIXO;
    ASSERT_EQ(pool.size(), 42u);
    const std::map<char16_t, int> expected = {
        {u'.', 2}, {u'i', 3}, {u'-', 3}, {u'I', 3}, {u'_', 3}, {u'r', 2}, {u't', 2}, {u'j', 2}, {u'l', 2}, {u'h', 2},
        {u'v', 2}, {u'o', 6}, {u'H', 2}, {u'V', 2}, {u'R', 1}, {u'T', 1}, {u'J', 1}, {u'L', 1}, {u'O', 2},
    };
    // A repeated character is a weight: a uniform pick from the 42 entries gives 'o' 6 chances in
    // 42. Comparing whole maps also rejects characters that are not listed, such as 'X'.
    std::map<char16_t, int> counted;
    for (char16_t c : pool) ++counted[c];
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(pool.back(), u'O');
}

}  // namespace
