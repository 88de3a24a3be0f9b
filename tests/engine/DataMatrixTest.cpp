/*
 * Checks the table of 5 x 5 piece matrices against the engine that plays the pieces. Each matrix
 * is reduced to the box around its filled cells; that box must give the engine's pattern for the
 * same character, and its place in the matrix must agree with the stored offsets. The last test
 * joins the two sides: it turns a drop point into a move through Posx and Posy, plays it and
 * compares the covered cells.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DataMatrix.h"
#include "engine/PatternGenerate.h"
#include "engine/PatternManager.h"
#include "tests/engine/TestBoards.h"

using namespace GameBrixoCore;

namespace {

// Starts inside out, so the first filled cell sets the bounds: matrix indices stop at 4, below the
// starting minimum of 10. A matrix without filled cells would leave it that way.
struct Box {
    int minRow = 10, maxRow = 0, minColumn = 10, maxColumn = 0;
};

Box BoxOf(const DataMatrix::Piece& piece) {
    Box box;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (piece.matrix[i][j] == 1) {
                box.minRow = std::min(box.minRow, i);
                box.maxRow = std::max(box.maxRow, i);
                box.minColumn = std::min(box.minColumn, j);
                box.maxColumn = std::max(box.maxColumn, j);
            }
    return box;
}

TEST(DataMatrixTable, HoldsTheNineteenOfferedPiecesAndNotTheProbe) {
    EXPECT_EQ(DataMatrix::PiecesesDic.size(), 19);
    std::set<char16_t> characters;
    for (const auto& entry : DataMatrix::PiecesesDic) characters.insert(entry.character);
    const std::u16string_view offered = PatternGenerate::PATTERN_BRIXO;
    EXPECT_EQ(characters, std::set<char16_t>(offered.begin(), offered.end()));
    EXPECT_FALSE(DataMatrix::PiecesesDic.contains(u'X'));
    EXPECT_THROW(DataMatrix::PiecesesDic.at(u'X'), UnknownPieceError);
    EXPECT_THROW(DataMatrix::PiecesesDic[u'\u00E9'], UnknownPieceError);
    try {
        (void)DataMatrix::PiecesesDic.at(u'X');
    } catch (const UnknownPieceError& e) {
        EXPECT_NE(std::string(e.what()).find("'X'"), std::string::npos) << e.what();
    }
}

TEST(DataMatrixTable, EveryShapeCutToItsBoxIsTheEnginePattern) {
    for (const auto& entry : DataMatrix::PiecesesDic) {
        SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(entry.character) << "'");
        const DataMatrix::Piece& piece = entry.piece;
        const Box box = BoxOf(piece);
        GameBoard cut(10);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                ASSERT_TRUE(piece.matrix[i][j] == 0 || piece.matrix[i][j] == 1);
                // Moves the box to the board's top left corner, where the engine's pattern has its
                // own cells: with box rows 1 to 3, matrix row 1 becomes board row 0.
                if (piece.matrix[i][j] == 1) cut.SetPosition(i - box.minRow, j - box.minColumn);
            }
        const Pattern& pattern = PatternManager::GetPattern(entry.character);
        EXPECT_EQ(cut.f1, pattern.f1);
        EXPECT_EQ(cut.f2, 0u);
        EXPECT_EQ(box.maxColumn - box.minColumn + 1, pattern.x);
        EXPECT_EQ(box.maxRow - box.minRow + 1, pattern.y);
        EXPECT_EQ(piece.matrix[2][2], 1) << "the centre cell belongs to every shape";
    }
}

TEST(DataMatrixTable, CornerAndCentreOffsets) {
    struct Case {
        char16_t c;
        int posx, posy;
        float startX, startY;
    };
    // Posx and Posy are the box's first row and column less the centre index 2; startX and startY
    // are the box's middle row and column less 2. For T the box is rows 1 to 3 and columns 0 to 2,
    // which gives -1, -2, 0 and -1.
    const Case cases[] = {
        {u'.', 0, 0, 0, 0},       {u'-', 0, 0, 0, 0.5f},    {u'i', 0, 0, 0.5f, 0},      {u'_', 0, -1, 0, 0},
        {u'I', -1, 0, 0, 0},      {u'r', 0, 0, 0.5f, 0.5f}, {u'l', -1, 0, -0.5f, 0.5f}, {u'j', -1, -1, -0.5f, -0.5f},
        {u't', 0, 0, 0.5f, 0.5f}, {u'h', 0, -1, 0, 0.5f},   {u'O', -1, -1, 0, 0},       {u'H', 0, -2, 0, 0},
        {u'V', -2, 0, 0, 0},      {u'J', -1, -2, 0, -1},    {u'T', -1, -2, 0, -1},      {u'R', -1, 0, 0, 1},
        {u'o', 0, 0, 0.5f, 0.5f}, {u'v', -1, 0, 0.5f, 0},   {u'L', -1, 0, 0, 1},
    };
    std::set<char16_t> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(c.c) << "'");
        const DataMatrix::Piece& piece = DataMatrix::PiecesesDic.at(c.c);
        EXPECT_EQ(piece.Posx, c.posx);
        EXPECT_EQ(piece.Posy, c.posy);
        EXPECT_EQ(piece.StartPos[0], c.startX);
        EXPECT_EQ(piece.StartPos[1], c.startY);
        EXPECT_EQ(piece.StartPos[2], 0.0f);
        seen.insert(c.c);
    }
    // Each lookup succeeded and the characters differ, so with 19 table entries none was left out.
    EXPECT_EQ(seen.size(), 19u);
}

// Rows 1 to 4 give Posx 1 - 2 = -1 and a middle of 2.5, so 0.5; columns 0 to 3 give Posy 0 - 2 =
// -2 and a middle of 1.5, so -0.5. The centre cell is empty here, so the offsets have to come from
// the box alone.
TEST(DataMatrixTable, SetPosInBoardDerivesTheOffsetsFromAnyMatrix) {
    std::array<std::array<int32_t, 5>, 5> m{};
    m[1][3] = m[4][3] = m[2][0] = 1;  // box rows 1..4, columns 0..3
    const DataMatrix::Piece piece(m);
    EXPECT_EQ(piece.Posx, -1);
    EXPECT_EQ(piece.Posy, -2);
    EXPECT_EQ(piece.StartPos[0], 0.5f);
    EXPECT_EQ(piece.StartPos[1], -0.5f);
}

// A piece dropped with its matrix centre on (row, column) is played at (row + Posx, column + Posy) and
// covers the cells of its matrix around that centre.
TEST(DataMatrixPlacement, DroppedPieceCoversItsMatrixCells) {
    struct Case {
        char16_t c;
        Position centre;
        Position played;
        std::vector<Position> covered;
    };
    const std::vector<Case> cases = {
        {u'H', {4, 5}, {4, 3}, {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}},
        {u'j', {5, 5}, {4, 4}, {{4, 5}, {5, 4}, {5, 5}}},
        {u'T', {2, 2}, {1, 0}, {{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}}},
        {u'V', {2, 9}, {0, 9}, {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(c.c) << "'");
        const DataMatrix::Piece& piece = DataMatrix::PiecesesDic.at(c.c);
        const Position at(c.centre.row + piece.Posx, c.centre.column + piece.Posy);
        EXPECT_EQ(at, c.played);
        GameBoard board = TestBoards::Inited(10);
        ASSERT_TRUE(board.PlaySingleMove(c.c, at.row, at.column, false));
        EXPECT_EQ(TestBoards::FilledCells(board), c.covered);
    }
}

}  // namespace
