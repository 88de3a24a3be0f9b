/*
 * Checks how a point becomes a board cell and whether a shape may go there. CheckPosition rounds
 * the point to an anchor cell, tries the shape on it and, if it does not fit, turns to the
 * neighbours beside, above and below; the result is left in vtPosSquare with the row in x and the
 * column in y. Tests prepare the board by setting IsBlock directly and then query it, so no piece
 * is placed. The backdrop highlight is checked too, as a refused position clears it while a plain
 * fit query leaves it alone.
 */
#include <vector>

#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

class PlacementTest : public BoardFixture {
protected:
    // The saved cells are set to -1, meaning empty, before Build, so that the board starts out
    // free. Cell positions are usable only after the frame that follows, and S turns offsets in
    // cells into distances.
    void SetUp() override {
        BoardFixture::SetUp();
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
        Build();
        backend->AdvanceFrame();  // the layout has placed the cells
        S = PieceController::SizeOnePiecese;
    }
    Vector2 Centre(int r, int c) const {
        const Vector3 p = Cell(r, c)->gameObject()->position();
        return Vector2(p.x, p.y);
    }
    // A point offset from the centre of (r, c) by (dx, dy) cells, with y up.
    Vector2 At(int r, int c, float dx, float dy) const { return Centre(r, c) + Vector2(dx * S, dy * S); }
    void Fill(int r, int c) { Cell(r, c)->IsBlock = true; }
    // Writes all hundred flags before freeing the listed cells, so it can be called again in a
    // test without leftovers from the previous call.
    void FillAllBut(std::initializer_list<std::pair<int, int>> empty) {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) Cell(r, c)->IsBlock = true;
        for (auto [r, c] : empty) Cell(r, c)->IsBlock = false;
    }
    static const SquareController::Shape& Shape(char16_t piece) { return DataMatrix::PiecesesDic[piece].matrix; }
    bool Highlighted(int r, int c) const { return Back(r, c)->color == backdrop->ColorChose; }

    float S = 0.0f;
};

TEST_F(PlacementTest, RoundsToNearestCellAndExactHalvesToEven) {
    struct Case {
        float dRows, dCols;  // offset from cell (0, 0) in cells, rows downwards
        float row, col;
    };
    // An exact half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0.5 gives 0. The
    // last case gives row -1 and column 10, since this step rounds without checking the board's
    // limits.
    const Case cases[] = {
        {2.5f, 0.0f, 2, 0},   {3.5f, 0.0f, 4, 0},   {0.0f, 2.5f, 0, 2},     {0.0f, 3.5f, 0, 4},
        {2.49f, 6.51f, 2, 7}, {-0.5f, -0.5f, 0, 0}, {-0.51f, 9.6f, -1, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dRows << "," << k.dCols);
        // Rows count downwards while y points up, hence the minus sign.
        EXPECT_TRUE(board->CheckPosColumRow(At(0, 0, k.dCols, -k.dRows)));
        EXPECT_EQ(board->vtPosSquare, Vector2(k.row, k.col));
    }
}

TEST_F(PlacementTest, FitsAtRoundedCellEvenWithACloserNeighbour) {
    // The point is 0.45 cells from (5, 5) and 0.55 from (5, 4). The rounded cell is free, so it is
    // taken as it is.
    EXPECT_TRUE(board->CheckPosition(At(5, 5, -0.45f, 0.0f), Shape(u'.')));
    EXPECT_EQ(board->vtPosSquare, Vector2(5, 5));
    EXPECT_EQ(board->DisTemp, 100.0f);
}

TEST_F(PlacementTest, TakesTheNearestOrthogonalNeighbourNeverADiagonal) {
    struct Case {
        const char* name;
        float dx, dy;
        Vector2 expected;
    };
    // With (5, 5) filled, the nearest free neighbour wins. For "left over up" the point is about
    // 0.59 cells from (5, 4) and 0.92 from (4, 5), so the left one is expected.
    const Case cases[] = {
        {"left", -0.45f, 0.1f, {5, 4}},  {"right", 0.45f, -0.1f, {5, 6}},        {"up", 0.1f, 0.45f, {4, 5}},
        {"down", -0.1f, -0.45f, {6, 5}}, {"left over up", -0.45f, 0.2f, {5, 4}}, {"up over left", -0.2f, 0.45f, {4, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FillAllBut({{5, 4}, {5, 6}, {4, 5}, {6, 5}});
        ASSERT_TRUE(board->CheckPosition(At(5, 5, k.dx, k.dy), Shape(u'.')));
        EXPECT_EQ(board->vtPosSquare, k.expected);
        EXPECT_EQ(board->DisTemp, 100.0f);
    }
    // Only the diagonal neighbours are free: however close the point, nothing qualifies.
    FillAllBut({{4, 4}, {4, 6}, {6, 4}, {6, 6}});
    for (const Vector2 d :
         {Vector2(-0.49f, 0.49f), Vector2(0.49f, 0.49f), Vector2(-0.49f, -0.49f), Vector2(0.49f, -0.49f)}) {
        EXPECT_FALSE(board->CheckPosition(At(5, 5, d.x, d.y), Shape(u'.')));
        EXPECT_EQ(board->vtPosSquare, Vector2(5, 5));  // keeps the rounded cell
        EXPECT_EQ(board->DisTemp, 100.0f);
    }
}

TEST_F(PlacementTest, NeighbourBeyondTwoThirdsOfACellIsRejected) {
    Fill(5, 5);
    // The cell pitch drops out of the comparison: 0.6 lies under the limit of two thirds, about
    // 0.667, while the 1.3 tried at the end lies over it.
    EXPECT_TRUE(board->CheckPosition(At(5, 5, -0.4f, 0.0f), Shape(u'.')));  // 0.6 cells from (5, 4)
    EXPECT_EQ(board->vtPosSquare, Vector2(5, 4));
    Fill(5, 4);
    Fill(4, 5);
    Fill(6, 5);
    // (5, 6) is 1.3 cells away and (5, 4) is filled: not placed.
    EXPECT_FALSE(board->CheckPosition(At(5, 5, -0.3f, 0.0f), Shape(u'.')));
}

TEST_F(PlacementTest, OffBoardOrNoFitClearsTheHighlight) {
    backdrop->ChangeSpriteImage(0, 0, false);
    // Rounds to column -1; the anchor (0, 0) next to it would fit, but an off-board anchor is never used.
    EXPECT_FALSE(board->CheckPosition(At(0, 0, -0.6f, 0.0f), Shape(u'.')));
    EXPECT_FALSE(Highlighted(0, 0));
    // A new highlight is set before each refusal, because the previous one has already been
    // cleared and would prove nothing.
    backdrop->ChangeSpriteImage(3, 3, false);
    // Anchored at column 0, the five-cell row would need columns -2 to 2.
    EXPECT_FALSE(board->CheckPosition(At(0, 0, 0.0f, 0.0f), Shape(u'H')));  // sticks out on the left
    EXPECT_FALSE(Highlighted(3, 3));
    backdrop->ChangeSpriteImage(3, 3, false);
    EXPECT_FALSE(board->CheckPosition(Vector2(1e30f, -1e30f), Shape(u'.')));  // far away, no overflow
    EXPECT_FALSE(Highlighted(3, 3));
}

TEST_F(PlacementTest, FitQueryDoesNotTouchTheHighlight) {
    Fill(2, 3);
    backdrop->ChangeSpriteImage(7, 7, false);
    EXPECT_FALSE(board->CheckCanPutOnePiecePerSquare(Shape(u'.'), 2, 3));
    EXPECT_TRUE(board->CheckCanPutOnePiecePerSquare(Shape(u'.'), 2, 4));
    // Anchored at column 1 the row would start at column -1; at column 2 it covers 0 to 4 and just
    // fits.
    EXPECT_FALSE(board->CheckCanPutOnePiecePerSquare(Shape(u'H'), 0, 1));
    EXPECT_TRUE(board->CheckCanPutOnePiecePerSquare(Shape(u'H'), 0, 2));
    EXPECT_TRUE(Highlighted(7, 7));
}

TEST_F(PlacementTest, WhichShapesFitAnywhere) {
    const auto& dot = Shape(u'.');
    const auto& row5 = Shape(u'H');
    // The result holds the pieces' positions counted from 1, not necessarily in argument order:
    // here the single cell, piece 2, comes before the row, piece 1. A null piece is left out.
    EXPECT_EQ(board->CheckCanPut3Pieces(&row5, &dot, nullptr), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(board->CheckCanPut3Pieces(&dot, &dot, &row5), (std::vector<int32_t>{1, 2, 3}));
    FillAllBut({{9, 9}});
    EXPECT_EQ(board->CheckCanPut3Pieces(&row5, &dot, &row5), (std::vector<int32_t>{2}));
    Fill(9, 9);
    EXPECT_TRUE(board->CheckCanPut3Pieces(&row5, &dot, &dot).empty());
}

TEST_F(PlacementTest, ChosenPositionIsTheAnchorCellCentre) {
    // The anchor is set by hand here, row first, and the method turns it into a position.
    board->SquareChangeColor = Vector2(3, 7);
    const Vector3 p = board->GetPosChosenPutPiece();
    EXPECT_EQ(Vector2(p.x, p.y), Centre(3, 7));
}

}  // namespace

}  // namespace game
