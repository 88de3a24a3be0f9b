/*
 * Builds the cell grid and its backdrop on a headless board and checks restoring, theme switches,
 * highlighting, resets and the smaller 8 by 8 size. What a test stores in Prefs or sets in
 * MaxSquare has to be there before Build(), which runs the frame in which the board restores
 * itself. A missing cell value reads 0 and fills the cell, so tests that need an empty board first
 * store -1 under all hundred keys. The cells and the backdrop images are then compared through
 * Cell(r, c) and Back(r, c), row first.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game/common/SavedGameKeys.h"
#include "platform/services/LogCapture.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {
const Color kEmpty{0.0f, 0.0f, 0.0f, 0.0f};
}

using BoardCellsTest = BoardFixture;

TEST_F(BoardCellsTest, BuildsBothGridsHiddenInRowOrder) {
    Prefs::SetInt(SavedGameKeys::kTheme, 0);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    Build();
    ASSERT_EQ(SquareController::SquareControllerIns.get(), board);
    EXPECT_EQ(board->gameObject()->childCount(), 100);
    EXPECT_EQ(backdrop->gameObject()->childCount(), 100);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            ASSERT_NE(Cell(r, c), nullptr);
            // Children follow the rows: cell (3, 4) is child 3 * 10 + 4 = 34. The layout wraps
            // after ten children, so this order decides where a cell appears.
            EXPECT_EQ(board->gameObject()->GetChild(r * 10 + c), Cell(r, c)->gameObject());
            EXPECT_FALSE(Cell(r, c)->IsBlock);
            EXPECT_EQ(Cell(r, c)->image->color, kEmpty);
            EXPECT_EQ(Cell(r, c)->gameObject()->localScale.x, 0.0f);
            EXPECT_EQ(Cell(r, c)->image->size, Vector2(52.0f, 52.0f));
            ASSERT_NE(Back(r, c), nullptr);
            EXPECT_EQ(Back(r, c)->sprite, day);
            EXPECT_EQ(Back(r, c)->color, backdrop->ColorNomal);
            EXPECT_EQ(Back(r, c)->gameObject()->localScale.x, 0.0f);
        }
    }
    EXPECT_EQ(backdrop->spriteDefault, day);
    // Each clone points at its own image and player, not the template's.
    EXPECT_NE(Cell(0, 0)->image.get(), Cell(0, 1)->image.get());
    // A clone that kept the template's references would have an image whose parent is the
    // template's object, and every cell would then paint the same image.
    EXPECT_EQ(Cell(3, 4)->image->gameObject()->parent(), Cell(3, 4)->gameObject());
    EXPECT_EQ(Cell(3, 4)->chil->parent(), Cell(3, 4)->gameObject());
    auto* layout = board->GetComponent<GridLayout>();
    EXPECT_EQ(layout->constraintCount, 10);
    EXPECT_EQ(layout->cellSize, Vector2(52.0f, 52.0f));
}

TEST_F(BoardCellsTest, NeighbouringCellCentresAreOneCellSideApart) {
    Build();
    // The layout needs one more frame to place the cells; positions read straight after Build()
    // would be too early.
    backend->AdvanceFrame();
    const Vector3 origin = Cell(0, 0)->gameObject()->localPosition;
    const Vector3 right = Cell(0, 1)->gameObject()->localPosition;
    const Vector3 below = Cell(1, 0)->gameObject()->localPosition;
    // Cells are 52 wide and their centres 54 apart, which leaves a gap of 2. With y pointing up,
    // the next row lies at -54.
    EXPECT_FLOAT_EQ(right.x - origin.x, 54.0f);
    EXPECT_FLOAT_EQ(right.y, origin.y);
    EXPECT_FLOAT_EQ(below.y - origin.y, -54.0f);
    EXPECT_FLOAT_EQ(below.x, origin.x);
}

TEST_F(BoardCellsTest, RestoresSavedValuesAndRefusesBadOnes) {
    struct Case {
        int row, col;
        int stored;  // INT_MAX: no key at all
        bool filled;
        int sprite;
    };
    // With five sprites the colours run from 0 to 4. A stored -1 is an ordinary empty cell, while
    // -7 and 5 are damaged values; both kinds show empty, but only the damaged ones are reported.
    const Case cases[] = {
        {0, 0, INT_MAX, true, 0},  // a missing value reads 0
        {0, 1, -1, false, 0},       {0, 2, -7, false, 0},
        {0, 3, 2, true, 2},         {0, 4, kSprites - 1, true, kSprites - 1},
        {0, 5, kSprites, false, 0},  // no such piece colour
        {0, 6, 1000000, false, 0},  {0, 7, INT_MIN, false, 0},
    };
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    for (const Case& k : cases) {
        // The loop above stored -1 under this key too, so it must be deleted to count as missing.
        if (k.stored == INT_MAX)
            Prefs::DeleteKey(CellKey(k.row, k.col));
        else
            Prefs::SetInt(CellKey(k.row, k.col), k.stored);
    }
    // Both would be valid colours as integers; the stored type alone makes them bad.
    Prefs::SetString(CellKey(1, 0), "3");  // not an integer value
    Prefs::SetFloat(CellKey(1, 1), 2.0f);
    // Must exist before Build(), since the restore logs its error in there.
    LogCapture log;
    Build();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.col);
        OneSquare* cell = Cell(k.row, k.col);
        EXPECT_EQ(cell->IsBlock, k.filled);
        if (k.filled) {
            EXPECT_EQ(cell->image->sprite, driver->SpriteOnePiece[k.sprite]);
            // The debris of a cleared cell shows this sprite, so a restored cell needs it as much
            // as a freshly placed one.
            EXPECT_EQ(cell->colorBoomSquare, driver->SpriteOnePiece[k.sprite]);
            EXPECT_EQ(cell->image->color, Color::white);
        } else {
            EXPECT_EQ(cell->image->color, kEmpty);
        }
    }
    EXPECT_FALSE(Cell(1, 0)->IsBlock);
    EXPECT_FALSE(Cell(1, 1)->IsBlock);
    // The six are -7, 5, 1000000 and INT_MIN from the table plus the text and the float. The
    // missing key and the -1 do not count, so the first bad cell in row order is (0, 2).
    EXPECT_EQ(log.Texts(LogCapture::Level::Error),
              std::vector<std::string>{"Board: 6 cell keys hold no colour (first " + CellKey(0, 2) +
                                       " = -7); those cells show empty"});
    EXPECT_EQ(Cell(0, 0)->gameObject()->localScale.x, 0.0f);  // shown only by the next reveal
}

// No cell value is stored here, and a missing one would fill its cell if there were a driver to
// supply the piece sprites.
TEST_F(BoardCellsTest, WithoutDriverEveryCellStaysEmpty) {
    Build(/*withDriver=*/false);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_FALSE(Cell(r, c)->IsBlock);
}

TEST_F(BoardCellsTest, WithoutBackdropTheCellsWorkAlone) {
    // The fixture sets its backdrop pointer to null here, so Back() must not be called in this
    // test.
    Build(true, /*withBackdrop=*/false);
    EXPECT_EQ(board->gameObject()->childCount(), 100);
    board->ResetSquareColor();
    board->setColorNightDaysOneSquare();
    board->InitScale();
    board->ReplayColor();
    board->AppearMatrix(2, 3);
    backend->AdvanceSeconds(1.0f);
    EXPECT_FALSE(Cell(0, 0)->IsBlock);
    EXPECT_EQ(Cell(3, 2)->gameObject()->localScale.x, 1.0f);
}

TEST_F(BoardCellsTest, EightByEightBuildsAndReadsOnlyItsCells) {
    SquareController::MaxSquare = 8;
    // Every key outside the 8 by 8 area holds 1, a valid colour, so a stray write of -1 there
    // shows up at the end of the test.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), r >= 8 || c >= 8 ? 1 : -1);
    Build();
    EXPECT_EQ(board->gameObject()->childCount(), 64);
    EXPECT_EQ(backdrop->gameObject()->childCount(), 64);
    EXPECT_EQ(board->GetComponent<GridLayout>()->constraintCount, 8);
    EXPECT_EQ(backdrop->GetComponent<GridLayout>()->constraintCount, 8);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const bool inside = r < 8 && c < 8;
            // The matrices can still be indexed up to (9, 9) on the small board; the entries
            // outside it are null.
            EXPECT_EQ(Cell(r, c) != nullptr, inside) << r << "," << c;
            EXPECT_EQ(Back(r, c) != nullptr, inside) << r << "," << c;
            if (inside) {
                EXPECT_FALSE(Cell(r, c)->IsBlock);
            }
        }
    }
    // The board-wide operations reach the 64 cells, and the saved values outside them stay as they were.
    Cell(2, 3)->SetStartGameSpriteSquare(1);
    board->ReplayColor();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // No frame has run since ReplayColor(), so its reveal has not begun and the cells are
            // still at scale 0.
            EXPECT_FALSE(Cell(r, c)->IsBlock) << r << "," << c;
            EXPECT_EQ(Cell(r, c)->gameObject()->localScale.x, 0.0f) << r << "," << c;
        }
    board->ResetColor();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(r, c)->gameObject()->localScale.x, 1.0f) << r << "," << c;
    // Only the difference counts, as tweens from the earlier calls may still be running.
    const int tweens = Tween::ActiveCount();
    board->GameOverSquareColor();  // nothing filled: nothing to tint
    EXPECT_EQ(Tween::ActiveCount(), tweens);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (r >= 8 || c >= 8) {
                EXPECT_EQ(Prefs::GetInt(CellKey(r, c)), 1) << r << "," << c;
            }
}

TEST_F(BoardCellsTest, ThemeSwitchChangesOnlyEmptyCellsAndBackdrop) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    Prefs::SetInt(CellKey(4, 4), 3);
    Build();
    Cell(4, 4)->image->color = Cell(4, 4)->colorGameOver;  // a game-over tint survives too
    // Emptying a cell stops its animation, so "Eat" still playing after the switch shows that the
    // filled cell was not reset.
    ASSERT_TRUE(Cell(4, 4)->animation->Play("Eat"));
    Prefs::SetInt(SavedGameKeys::kTheme, 1);
    board->setColorNightDaysOneSquare();
    EXPECT_EQ(Cell(0, 0)->color1, night);
    EXPECT_EQ(Cell(0, 0)->image->color, kEmpty);
    // A filled cell takes the new theme's sprite into color1 as well, though its image goes on
    // showing the piece.
    EXPECT_EQ(Cell(4, 4)->color1, night);
    EXPECT_TRUE(Cell(4, 4)->IsBlock);
    EXPECT_EQ(Cell(4, 4)->image->sprite, driver->SpriteOnePiece[3]);
    EXPECT_EQ(Cell(4, 4)->image->color, Cell(4, 4)->colorGameOver);
    EXPECT_TRUE(Cell(4, 4)->animation->IsPlaying("Eat"));
    EXPECT_EQ(Back(9, 9)->sprite, night);
    EXPECT_EQ(Back(9, 9)->color, backdrop->ColorNomal);
    EXPECT_EQ(backdrop->spriteDefault, day);  // kept from the build
}

TEST_F(BoardCellsTest, HighlightLooksAndClearing) {
    Build();
    // The column comes first here, while Back() takes the row first. Checking (7, 2) as well
    // catches a swap of the two.
    backdrop->ChangeSpriteImage(/*col=*/7, /*row=*/2, false);
    EXPECT_EQ(Back(2, 7)->sprite, dragged);
    EXPECT_EQ(Back(2, 7)->color, backdrop->ColorChose);
    EXPECT_EQ(Back(7, 2)->color, backdrop->ColorNomal);
    backdrop->ChangeSpriteImage(7, 2, true);
    EXPECT_EQ(Back(2, 7)->sprite, day);
    EXPECT_EQ(Back(2, 7)->color, backdrop->ColorNomal);
    backdrop->ChangeSpriteImage(3, 3, false);
    board->ResetSquareColor();
    EXPECT_EQ(Back(3, 3)->sprite, Cell(0, 0)->color1);
    EXPECT_EQ(Back(3, 3)->color, backdrop->ColorNomal);

    // Off the board: no image changes its look.
    backdrop->ChangeSpriteImage(4, 4, false);
    // Cell (4, 4) is highlighted before the looks are recorded, so a stray clear would be noticed
    // as well as a stray highlight.
    std::vector<std::pair<Sprite, Color>> looks;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) looks.emplace_back(Back(r, c)->sprite, Back(r, c)->color);
    // Some of these pairs would land on a real image if only the flat index were checked: row -1,
    // column 12 gives -10 + 12 = 2, and row 4, column -1 gives 39.
    for (const auto& [col, row] : {std::pair{12, -1}, std::pair{-1, 4}, std::pair{4, 10}, std::pair{10, 10}}) {
        backdrop->ChangeSpriteImage(col, row, false);
        backdrop->ChangeSpriteImage(col, row, true);
    }
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(Back(r, c)->sprite, looks[size_t(r * 10 + c)].first) << r << "," << c;
            EXPECT_EQ(Back(r, c)->color, looks[size_t(r * 10 + c)].second) << r << "," << c;
        }
    EXPECT_EQ(Back(4, 4)->color, backdrop->ColorChose);
}

TEST_F(BoardCellsTest, ResetEmptiesACellButKeepsFilledOnes) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    Build();
    OneSquare* cell = Cell(5, 5);
    // SetStartColor() goes by this flag: while it is set the piece stays visible, and once it is
    // cleared the same call empties the cell.
    cell->IsBlock = true;
    cell->ChangeSprite(driver->SpriteOnePiece[1]);
    // Moved and tilted on purpose, so that the return to zero below can be seen.
    cell->image->gameObject()->localPosition = Vector3(3.0f, 4.0f, 0.0f);
    cell->image->gameObject()->localEulerAngles = Vector3(0.0f, 0.0f, 30.0f);
    cell->SetStartColor();
    EXPECT_EQ(cell->image->color, Color::white);
    cell->IsBlock = false;
    cell->animation->Play("Eat");
    cell->SetStartColor();
    EXPECT_FALSE(cell->animation->IsPlaying());
    EXPECT_EQ(cell->image->color, kEmpty);
    EXPECT_EQ(cell->image->gameObject()->localPosition, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(cell->image->gameObject()->localEulerAngles, Vector3(0.0f, 0.0f, 0.0f));
    // Unlike SetStartColor(), ResetColor() empties filled cells too, and it brings the cells to
    // full scale without waiting for a reveal.
    Cell(1, 1)->IsBlock = true;
    board->ResetColor();
    EXPECT_FALSE(Cell(1, 1)->IsBlock);
    EXPECT_EQ(Cell(1, 1)->gameObject()->localScale.x, 1.0f);
}

}  // namespace game
