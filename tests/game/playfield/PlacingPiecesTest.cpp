/*
 * Checks what a placement does to the board, its saved cells and the backdrop, and how cleared
 * lines play out afterwards. Place sets the anchor and calls checkMatrixBlock, which either
 * highlights the shape or lands it. A landing fills the cells, then empties completed columns and
 * rows at once in both flags and saved values. The clips follow over later frames, one cell per
 * frame along a row and one per 0.05 s down a column, so tests advance time to see them. The last
 * test opens a real store to count commits.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "game/gameflow/ScoreManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/Text.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

class PlacingPiecesTest : public BoardFixture {
protected:
    // MaxSquare has to be set before Build, which makes the board to that size. All hundred saved
    // cells are reset even for a smaller board, so nothing from an earlier one remains.
    void BuildEmpty(int m = 10) {
        SquareController::MaxSquare = m;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
        Build();
    }
    // Fills cells as if pieces had landed there before: flag, sprite and saved value.
    void Put(int r, int c, int sprite = 1) {
        Cell(r, c)->IsBlock = true;
        Cell(r, c)->ChangeSprite(driver->SpriteOnePiece[sprite]);
        Prefs::SetInt(CellKey(r, c), sprite);
    }
    // Sets the anchor directly and skips the search for a fitting position, so the caller must
    // choose cells that are free and on the board. With isBlocked true the shape lands; with false
    // it is just highlighted.
    void Place(const SquareController::Shape& shape, int r, int c, bool isBlocked, int sprite = 3) {
        board->vtPosSquare = Vector2(float(r), float(c));
        board->checkMatrixBlock(shape, driver->SpriteOnePiece[sprite], isBlocked, sprite);
    }
    // A key that was not saved reads as -99, which keeps it apart from the -1 of an empty cell.
    std::map<std::string, int> SavedCells() const {
        std::map<std::string, int> saved;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) saved[CellKey(r, c)] = Prefs::GetInt(CellKey(r, c), -99);
        return saved;
    }
    bool Eating(int r, int c) const { return Cell(r, c)->animation->IsPlaying("Eat"); }
    static const SquareController::Shape& Shape(char16_t piece) { return DataMatrix::PiecesesDic[piece].matrix; }
    // The anchor is matrix cell [2][2], so placing this shape at (6, 3) covers (6, 3) and (7, 3).
    static SquareController::Shape Vertical2() {
        SquareController::Shape s{};
        s[2][2] = s[3][2] = 1;
        return s;
    }
};

TEST_F(PlacingPiecesTest, PlacementWithoutLineChangesOnlyCoveredCells) {
    BuildEmpty();
    Put(0, 0);
    // The snapshot is edited to hold the five expected changes, so a write to any other cell makes
    // the maps differ.
    std::map<std::string, int> expected = SavedCells();
    Place(Shape(u'H'), 5, 5, true, 2);  // the five-cell row: columns 3 to 7 of row 5
    for (int c = 3; c <= 7; ++c) expected[CellKey(5, c)] = 2;
    EXPECT_EQ(SavedCells(), expected);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const bool covered = r == 5 && c >= 3 && c <= 7;
            EXPECT_EQ(Cell(r, c)->IsBlock, covered || (r == 0 && c == 0)) << r << "," << c;
            if (covered) {
                EXPECT_EQ(Cell(r, c)->image->sprite, driver->SpriteOnePiece[2]);
                EXPECT_EQ(Cell(r, c)->image->color, Color::white);
            }
        }
    EXPECT_TRUE(board->ListRowWin.empty());
    EXPECT_TRUE(board->ListCollumWin.empty());
    // Landing also records the anchor, which GetPosChosenPutPiece later turns into a position.
    EXPECT_EQ(board->SquareChangeColor, Vector2(5, 5));
}

TEST_F(PlacingPiecesTest, HighlightModeMarksBackdropOnlyAndClearsNothing) {
    BuildEmpty();
    // Row 4 lacks just the cell about to be highlighted. Landing there would clear the row, so
    // this shows that a highlight does not count towards a full line.
    for (int c = 0; c < 10; ++c)
        if (c != 4) Put(4, c);
    backdrop->ChangeSpriteImage(9, 9, false);  // an older highlight
    const auto before = SavedCells();
    Place(Shape(u'.'), 4, 4, false);
    EXPECT_EQ(SavedCells(), before);
    EXPECT_FALSE(Cell(4, 4)->IsBlock);
    EXPECT_EQ(Cell(4, 4)->image->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Cell(4, 0)->IsBlock);
    EXPECT_EQ(Back(4, 4)->color, backdrop->ColorChose);
    EXPECT_EQ(Back(4, 4)->sprite, dragged);
    // A new highlight replaces the earlier one, so two are not shown side by side.
    EXPECT_EQ(Back(9, 9)->color, backdrop->ColorNomal);
    EXPECT_TRUE(board->ListRowWin.empty());
    EXPECT_FALSE(Eating(4, 0));
}

TEST_F(PlacingPiecesTest, LandingReplacesTheHighlightWithTheNormalLook) {
    BuildEmpty();
    Place(Shape(u'H'), 2, 4, false);
    EXPECT_EQ(Back(2, 4)->color, backdrop->ColorChose);
    Place(Shape(u'H'), 2, 4, true);
    // The whole backdrop is scanned and not just the five cells, as a highlight left anywhere
    // would stay on screen.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(Back(r, c)->color, backdrop->ColorNomal) << r << "," << c;
            EXPECT_EQ(Back(r, c)->sprite, day) << r << "," << c;
        }
}

TEST_F(PlacingPiecesTest, RowAndColumnClearedInOneCallColumnFirst) {
    BuildEmpty();
    // Skipping 4 in both lines leaves the crossing cell as the single gap, so one cell completes
    // the row and the column together.
    for (int i = 0; i < 10; ++i)
        if (i != 4) {
            Put(4, i);
            Put(i, 4);
        }
    Put(8, 8);
    LogCapture log;
    Place(Shape(u'.'), 4, 4, true);
    EXPECT_EQ(board->ListCollumWin, std::vector<int32_t>{4});
    EXPECT_EQ(board->ListRowWin, std::vector<int32_t>{4});
    for (int i = 0; i < 10; ++i) {
        // Flags and saved values are empty before any frame has run; the clips that follow are for
        // show and do not hold the cells.
        EXPECT_FALSE(Cell(4, i)->IsBlock);
        EXPECT_FALSE(Cell(i, 4)->IsBlock);
        EXPECT_EQ(Prefs::GetInt(CellKey(4, i)), -1);
        EXPECT_EQ(Prefs::GetInt(CellKey(i, 4)), -1);
    }
    EXPECT_TRUE(Cell(8, 8)->IsBlock);
    EXPECT_EQ(Prefs::GetInt(CellKey(8, 8)), 1);
    const auto lines = log.Texts(LogCapture::Level::Info);
    const std::vector<std::string> expected{"Win Column: 4", "Win Row: 4"};
    EXPECT_EQ(lines, expected);
    // Both sequences began in the same call: the top of the column and the left of the row.
    EXPECT_TRUE(Eating(0, 4));
    EXPECT_TRUE(Eating(4, 0));
    EXPECT_FALSE(Eating(4, 1));
    // The row reaches the crossing cell on its fifth cell, one frame each.
    for (int frame = 0; frame < 4; ++frame) backend->AdvanceFrame();
    EXPECT_TRUE(Eating(4, 4));
    // Stopping the row's clip makes the next check meaningful: if the cell is eating again, the
    // column must have started it.
    Cell(4, 4)->animation->Stop();
    // The column reaches it 4 x 0.05 s after its start.
    backend->AdvanceSeconds(0.2f);
    EXPECT_TRUE(Eating(4, 4));
}

TEST_F(PlacingPiecesTest, TwoRowsClearedInFillOrderAndRunSideBySide) {
    BuildEmpty();
    for (int c = 0; c < 10; ++c)
        if (c != 3) {
            Put(6, c);
            Put(7, c);
        }
    // Fills (6, 3) first and (7, 3) second, which is the order in which the rows are expected in
    // the list.
    Place(Vertical2(), 6, 3, true);
    EXPECT_EQ(board->ListRowWin, (std::vector<int32_t>{6, 7}));
    EXPECT_TRUE(board->ListCollumWin.empty());
    for (int r : {6, 7})
        for (int c = 0; c < 10; ++c) {
            EXPECT_FALSE(Cell(r, c)->IsBlock);
            EXPECT_EQ(Prefs::GetInt(CellKey(r, c)), -1);
        }
    // The clip starts on column 0 in the call itself and moves on one cell per frame, so three
    // frames bring it to column 3. Seeing it there in both rows shows that the second row did not
    // wait for the first.
    for (int frame = 0; frame < 3; ++frame) backend->AdvanceFrame();
    EXPECT_TRUE(Eating(6, 3));
    EXPECT_TRUE(Eating(7, 3));
}

TEST_F(PlacingPiecesTest, EmptiedCellLosesItsClipAtTheNextRefresh) {
    BuildEmpty();
    for (int c = 1; c < 10; ++c) Put(0, c);
    Place(Shape(u'.'), 0, 0, true);
    backend->AdvanceFrame();
    ASSERT_TRUE(Eating(0, 0));
    // The cell is already empty while its clip still runs. The refresh must stop the clip and also
    // undo what it did to the image, or the next piece here would appear displaced.
    board->ResetSquareColor();
    EXPECT_FALSE(Eating(0, 0));
    EXPECT_EQ(Cell(0, 0)->image->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Cell(0, 0)->image->gameObject()->localPosition, Vector3(0.0f, 0.0f, 0.0f));
}

// A column's clear reaches its lowest cell 0.45 s after the placement. A piece placed into the column
// meanwhile fills a cell whose clip is still to come, or one whose clip is playing: either way the cell
// ends in sight, as the piece filled it.
TEST_F(PlacingPiecesTest, ACellRefilledWhileItsColumnClearsStaysInSight) {
    const struct {
        const char* name;
        int row;
    } cases[] = {
        {"the clear has not reached it", 9},
        {"its clip plays", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        BuildEmpty();
        for (int r = 1; r < 10; ++r) Put(r, 0);
        Place(Shape(u'.'), 0, 0, true);
        ASSERT_EQ(board->ListCollumWin, std::vector<int32_t>{0});
        backend->AdvanceSeconds(0.1f);
        // After 0.1 s, at 0.05 s a cell, the clear is near the top of the column. Row 0 is playing
        // and row 9 is still to come, which gives the two situations named above.
        ASSERT_EQ(Eating(k.row, 0), k.row == 0);
        Place(Shape(u'.'), k.row, 0, true, 4);
        backend->AdvanceSeconds(1.0f);  // the column's clear and every clip are over
        const OneSquare* cell = Cell(k.row, 0);
        EXPECT_TRUE(cell->IsBlock);
        EXPECT_EQ(Prefs::GetInt(CellKey(k.row, 0)), 4);
        EXPECT_EQ(cell->image->sprite, driver->SpriteOnePiece[4]);
        EXPECT_EQ(cell->image->color, Color::white);
        EXPECT_EQ(cell->image->gameObject()->localPosition, Vector3(0.0f, 0.0f, 0.0f));
        // Position and rotation are checked as well as colour, since an interrupted clip could
        // leave the new piece shifted or tilted.
        EXPECT_EQ(cell->image->gameObject()->localEulerAngles, Vector3(0.0f, 0.0f, 0.0f));
        for (int r = 0; r < 10; ++r) {
            if (r == k.row) continue;
            EXPECT_EQ(Cell(r, 0)->image->color.a, 0.0f) << r;  // the rest of the column cleared as usual
        }
    }
}

TEST_F(PlacingPiecesTest, EightByEightCompletesAtEightAndLeavesRowsEightAndNine) {
    // Rows and columns 8 and 9 lie outside the smaller board. Their saved 4 is a marker that
    // clearing row 7 must leave untouched.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), r >= 8 || c >= 8 ? 4 : -1);
    SquareController::MaxSquare = 8;
    Build();
    // Seven cells and the placed one make eight, which completes the row at MaxSquare = 8 although
    // ten would be needed on the full board.
    for (int c = 0; c < 7; ++c) Put(7, c);
    Place(Shape(u'.'), 7, 7, true);
    EXPECT_EQ(board->ListRowWin, std::vector<int32_t>{7});
    for (int c = 0; c < 8; ++c) EXPECT_EQ(Prefs::GetInt(CellKey(7, c)), -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Prefs::GetInt(CellKey(8, i)), 4);
        EXPECT_EQ(Prefs::GetInt(CellKey(9, i)), 4);
        EXPECT_EQ(Prefs::GetInt(CellKey(i, 8)), 4);
        EXPECT_EQ(Prefs::GetInt(CellKey(i, 9)), 4);
    }
    // The row sequence plays the clip on the eight cells of the row, left to right, one per frame,
    // and on nothing beyond them.
    std::vector<int> reached(8, -1);
    for (int frame = 0; frame < 30; ++frame) {
        for (int c = 0; c < 8; ++c)
            if (reached[size_t(c)] < 0 && Eating(7, c)) reached[size_t(c)] = frame;
        backend->AdvanceFrame();
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(board->MatrixSquare[7][8], nullptr);
    // Checked again after the sequence has run, as a late step beyond column 7 could still have
    // written here.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Prefs::GetInt(CellKey(8, i)), 4);
}

TEST_F(PlacingPiecesTest, ScoreTextShowsBonusAndFloatsAway) {
    BuildEmpty();
    ScoreManager* score = SceneObject::Create("Score")->AddComponent<ScoreManager>();
    // DelayTextEat takes the bonus from this shared instance, so it must be set before the call.
    ScoreManager::ScoreManagerIns = score;
    score->ScoreBonus = 23;
    Text* text = SceneObject::Create("ScoreEat")->AddComponent<Text>();
    // The text starts invisible with a colour of its own: the alpha should rise to 1 and fall back
    // to 0 while the red stays as it is.
    text->color = Color(1.0f, 0.5f, 0.0f, 0.0f);
    board->tx_ScoreEat = text;
    board->DelayTextEat(Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(text->text, "+23");
    backend->AdvanceSeconds(0.3f);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    backend->AdvanceSeconds(1.0f);
    // The text climbs three cells: 20 + 3 * 54 = 182.
    EXPECT_FLOAT_EQ(text->gameObject()->position().y, 20.0f + 3.0f * 54.0f);
    EXPECT_FLOAT_EQ(text->gameObject()->position().x, 10.0f);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);
}

TEST_F(PlacingPiecesTest, SecondClearEffectShrinksThenEmptiesTheCell) {
    BuildEmpty();
    Cell(2, 2)->gameObject()->localScale = Vector3(1.0f, 1.0f, 1.0f);
    Put(2, 2);
    Cell(2, 2)->IsBlock = false;  // a cleared line empties the flag first
    Cell(2, 2)->EatAnimation(false);
    // The effect first swells the cell, so at 0.1 s the scale is above 1. By 0.4 s the scale must
    // be back at 1 with the image transparent, ready for the next piece.
    backend->AdvanceSeconds(0.1f);
    EXPECT_GT(Cell(2, 2)->gameObject()->localScale.x, 1.0f);
    backend->AdvanceSeconds(0.3f);
    EXPECT_EQ(Cell(2, 2)->gameObject()->localScale.x, 1.0f);
    EXPECT_EQ(Cell(2, 2)->image->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(PlacingPiecesTest, OnePlacementWithTwoClearedLinesIsOneCommitAtTheFrameEnd) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quellix-board-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    // Opened before BuildEmpty, so the values saved while building go to this file too.
    Prefs::Open(path);
    BuildEmpty();
    for (int i = 0; i < 10; ++i)
        if (i != 2) {
            Put(2, i);
            Put(i, 2);
        }
    // Flushes the writes made while setting up, so the count taken next rises by the placement's
    // commit alone.
    backend->AdvanceFrame();
    PrefsStore& store = Prefs::Current();
    ASSERT_TRUE(store.persistent());
    const uint64_t before = store.transactionsCommitted();
    Place(Shape(u'.'), 2, 2, true);  // completes row 2 and column 2
    ASSERT_EQ(board->ListRowWin.size() + board->ListCollumWin.size(), 2u);
    EXPECT_EQ(store.transactionsCommitted(), before);  // nothing is written while the frame runs
    EXPECT_GT(store.pendingChanges(), 0u);
    backend->AdvanceFrame();
    EXPECT_EQ(store.transactionsCommitted(), before + 1);
    EXPECT_EQ(store.pendingChanges(), 0u);
    // Closing and opening again makes the values below come from the file and not from memory. A
    // key that never reached it would read as -99.
    Prefs::Close();
    Prefs::Open(path);  // what is on file
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Prefs::GetInt(CellKey(2, i), -99), -1);
        EXPECT_EQ(Prefs::GetInt(CellKey(i, 2), -99), -1);
    }
    // The store is closed before its directory is deleted, so that no open file is left inside.
    Prefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace game
