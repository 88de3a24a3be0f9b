/*
 * Plays presses, drags and releases against a headless backend and checks what becomes of the
 * piece, its cells, the board, the saved slot values and the cell pool. A test builds the tray,
 * deals a shape into a slot, moves the pointer and then reads the outcome. Time is advanced by
 * hand, since growth, the flight home and the marking of a slot finish only in later frames. The
 * log lines "Drop" and "Return" tell a landing from a flight back, and the pool's two lists show
 * which cells are in use.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/LogCapture.h"
#include "platform/tween/Tween.h"
#include "tests/game/playfield/TrayFixture.h"

using namespace platform;

namespace game {

namespace {

// Distance between the centres of neighbouring board cells, so an offset of 0.2f * kS means a
// fifth of a cell.
constexpr float kS = 54.0f;

using Cells = std::vector<std::pair<int, int>>;

class PieceDragTest : public TrayFixture {
protected:
    // Sums the shape matrix, which equals the number of cells as long as the entries are 0 or 1;
    // u'H' gives 5.
    static int Ones(char16_t shape) {
        int n = 0;
        for (const auto& row : DataMatrix::PiecesesDic[shape].matrix)
            for (int v : row) n += v;
        return n;
    }
    // Middle of the box around the cell centres, not their average. With centres at x = 0, 0 and
    // 54 it gives 27, where the average would be 18. A piece without cells gives (0, 0), because
    // the two start values cancel out.
    static Vector2 Centre(const PieceController* piece) {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const SceneObject* cell : piece->listOnePiece) {
            const Vector3 p = cell->position();
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        return Vector2((left + right) * 0.5f, (bottom + top) * 0.5f);
    }
    // Needs both the start position and the half scale, so a piece still in flight or still
    // shrinking does not count as at rest.
    static bool AtRest(const PieceController* piece) {
        return Vector2::Distance(At(piece), static_cast<Vector2>(piece->PositionStartPiece)) < 0.01f &&
               piece->gameObject()->localScale == Vector3(0.5f, 0.5f, 0.5f);
    }
    // Looks at the scale of the cells themselves, which is separate from the scale of the piece
    // that AtRest reads. A piece with no cells passes, so check the cell count first where that
    // matters.
    static bool CellsAt(const PieceController* piece, float scale) {
        for (const SceneObject* cell : piece->listOnePiece)
            if (cell->localScale != Vector3(scale, scale, scale)) return false;
        return true;
    }
};

TEST_F(PieceDragTest, EveryShapeRestsAtHalfSizeCentredOnItsSlot) {
    BuildTray();
    tray.pool->InitListOnePiece();  // every shape dealt below stays drawn until the pool takes its cells back
    for (const auto& entry : DataMatrix::PiecesesDic) {
        // Slot 1 is reused for the whole dictionary. The 4 is the sprite index that the cells are
        // compared with below.
        PieceController* piece = Deal(1, entry.character, 4);
        SCOPED_TRACE(std::string(1, char(entry.character)));
        ASSERT_EQ(int(piece->listOnePiece.size()), Ones(entry.character));
        EXPECT_TRUE(AtRest(piece));
        // The cells must be centred on the slot whatever the shape's outline, so the middle of
        // their box is compared, with one unit of tolerance.
        EXPECT_LT(Vector2::Distance(Centre(piece), static_cast<Vector2>(piece->PositionThis)), 1.0f);
        for (SceneObject* cell : piece->listOnePiece) {
            EXPECT_EQ(cell->parent(), piece->gameObject());
            EXPECT_TRUE(cell->activeSelf());
            // The half size belongs to the piece object alone; scaling the cells as well would
            // draw them at a quarter.
            EXPECT_EQ(cell->localScale, Vector3::one());
            EXPECT_EQ(cell->GetComponent<Image>()->sprite, sprites[4]);
            EXPECT_EQ(cell->GetComponent<Image>()->color, Color::white);
        }
    }
}

TEST_F(PieceDragTest, ReleaseThatDoesNotLandFliesBackInATenthOfASecond) {
    struct Case {
        const char* name;
        char16_t shape;
        Vector2 offset;  // from the centre of cell (9, 0)
        bool fillRow9;  // row 9 filled except its first cell
    };
    // Offsets start at the bottom left cell with y up. The first case aims 1.6 cells under row 9
    // at column 4, where the five-cell row would fit sideways, so the row alone is at fault. The
    // last case aims the same shape at row 9 itself, where the filled cells are what stops it.
    const Case cases[] = {
        {"below the board", u'H', {4.0f * kS, -1.6f * kS}, false},
        {"left of the board", u'i', {-3.0f * kS, 0.0f}, false},
        // Rounds to column -1; column 0 would fit, half a cell away, but an off-board cell is never placed.
        {"just past the left edge", u'.', {-0.55f * kS, 0.0f}, false},
        {"on the board where it does not fit", u'H', {4.0f * kS, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once before the body, so the fixture is taken down
        // before it is built again. Without this, filled cells and saved values would leak into
        // the next case, and the framework's own TearDown still matches the last SetUp.
        TearDown();
        SetUp();
        BuildTray();
        if (c.fillRow9)
            for (int col = 1; col < 10; ++col) Cell(9, col)->IsBlock = true;
        // Taken after row 9 is filled, so those nine cells are part of what must stay unchanged.
        const Cells before = FilledCells();
        PieceController* piece = Deal(1, c.shape);
        LogCapture log;
        Grab(piece, CellCentre(9, 0) + c.offset);
        backend->AdvanceSeconds(0.1f);  // full size
        // While held, the cells shrink to 0.9 inside a piece at full scale; after the return they
        // must be back at 1.0.
        ASSERT_TRUE(CellsAt(piece, 0.9f));
        Release();
        EXPECT_FALSE(AtRest(piece));  // on its way
        // The flight takes 0.1 s and one frame of it is counted as already spent on the release.
        // The extra 0.001 s keeps rounding from stopping the clock just short of the end.
        backend->AdvanceSeconds(0.1f - HeadlessBackend::kFrameTime + 0.001f);
        EXPECT_TRUE(AtRest(piece));
        EXPECT_TRUE(CellsAt(piece, 1.0f));
        EXPECT_EQ(FilledCells(), before);
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, 1)), 1);
        // The two counts together show that the release ended once, and as a return.
        EXPECT_EQ(log.Count(LogCapture::Level::Info, "Return"), 1);
        EXPECT_EQ(log.Count(LogCapture::Level::Info, "Drop"), 0);
    }
}

TEST_F(PieceDragTest, DraggedPieceFloatsAboveThePointerShiftedLeftByIndexVtHalfCells) {
    BuildTray();
    const Vector2 pressAt = CellCentre(6, 6);
    float cellX[3] = {};
    for (int shift = 0; shift < 3; ++shift) {
        // The same shape goes into slots 0, 1 and 2, so posCenterPiece does not differ and IndexVt
        // alone explains any sideways difference.
        PieceController* piece = Deal(shift, u'L');
        piece->IndexVt = shift;
        // The press starts on the piece's own resting point so that it picks up this piece. The
        // frame after it lets the press be handled before the pointer moves away.
        backend->PointerDown(static_cast<Vector2>(piece->PositionStartPiece));
        backend->AdvanceFrame();
        backend->PointerMove(pressAt);
        backend->AdvanceFrame();
        // The piece is drawn 170 units above the pointer. Its shift to the left is 0, 27 or 54
        // units for IndexVt 0, 1 or 2.
        const Vector2 expected(pressAt.x - piece->posCenterPiece.x - kS * 0.5f * float(shift), pressAt.y + 170.0f);
        EXPECT_LT(Vector2::Distance(At(piece), expected), 0.01f) << shift;
        // The first cell of each piece has the same place in the shape, so the differences below
        // measure the drawn shift and not just the position of the piece object.
        cellX[shift] = piece->listOnePiece.front()->position().x;
        backend->PointerUp(pressAt);
        // Leaves time for the release to play out before the next piece is pressed.
        backend->AdvanceSeconds(0.2f);
    }
    EXPECT_NEAR(cellX[0] - cellX[1], kS * 0.5f, 0.01f);
    EXPECT_NEAR(cellX[0] - cellX[2], kS, 0.01f);  // one full cell to the left
}

TEST_F(PieceDragTest, DraggedPieceCoversTheCellsItWouldLandOn) {
    BuildTray();
    PieceController* piece = Deal(1, u'H');
    // A fifth of a cell to the right and a tenth down still rounds to (5, 5), while showing that
    // the piece follows the pointer and does not snap to the grid.
    Grab(piece, CellCentre(5, 5) + Vector2(0.2f * kS, -0.1f * kS));
    backend->AdvanceSeconds(0.1f);
    ASSERT_EQ(piece->gameObject()->localScale, Vector3::one());
    ASSERT_EQ(piece->listOnePiece.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const Vector2 drawn = static_cast<Vector2>(piece->listOnePiece[size_t(k)]->position());
        // The anchor is the middle of the five cells, so cell k belongs in column 3 + k: columns 3
        // to 7 for an anchor in column 5.
        const Vector2 aimed = CellCentre(5, 3 + k) + Vector2(0.2f * kS, -0.1f * kS);
        EXPECT_LT(Vector2::Distance(drawn, aimed), 2.0f) << k;  // the pieces' 0.8 gap adds up to 1.6
        EXPECT_EQ(Back(5, 3 + k)->color, backdrop->ColorChose) << k;
        // The highlight must not occupy the cell; that is left to the drop.
        EXPECT_FALSE(Cell(5, 3 + k)->IsBlock);
    }
}

TEST_F(PieceDragTest, FadeAndUnfadeStartOnlyWhenTheAnswerChanges) {
    struct Case {
        std::vector<bool> answers;
        std::vector<int> tweensStarted;  // per answer, for the four cells
        float alpha;  // after the last tween
    };
    // A fresh piece counts as placeable, so a first answer of true starts nothing. In the last
    // case false fades four cells, true brings them back, the repeated true starts nothing and the
    // final false fades them again.
    const Case cases[] = {
        {{false}, {4}, 0.3f},
        {{false, false}, {4, 0}, 0.3f},
        {{false, true}, {4, 4}, 1.0f},
        {{true}, {0}, 1.0f},
        {{false, true, true, false}, {4, 4, 0, 4}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.answers));
        TearDown();
        SetUp();
        BuildTray();
        PieceController* piece = Deal(0, u'o');
        for (size_t k = 0; k < c.answers.size(); ++k) {
            // ActiveCount covers all running tweens, so the difference around the call is what
            // tells how many this answer started.
            const int before = Tween::ActiveCount();
            piece->CanPutPiece(c.answers[k]);
            EXPECT_EQ(Tween::ActiveCount() - before, c.tweensStarted[k]) << k;
            EXPECT_EQ(piece->canPut, c.answers[k]);
            backend->AdvanceSeconds(0.1f);
        }
        // Lets the last fade finish before the alpha is read; a value in between would match
        // neither 0.3 nor 1.
        backend->AdvanceSeconds(0.4f);
        for (SceneObject* cell : piece->listOnePiece)
            EXPECT_EQ(cell->GetComponent<Image>()->color, Color(1, 1, 1, c.alpha));
    }
}

TEST_F(PieceDragTest, DropFillsTheCellsAndMarksTheSlotPlacedAHundredthLater) {
    BuildTray();
    PieceController* piece = Deal(1, u'H', 3);
    LogCapture log;
    // The offset of 0.3 and 0.2 cells rounds back to (5, 5), so the five-cell row lands on columns
    // 3 to 7. The saved value checked below is the sprite index 3 given to Deal.
    DropAt(piece, CellCentre(5, 5) + Vector2(0.3f * kS, 0.2f * kS));
    EXPECT_EQ(FilledCells(), (Cells{{5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}));
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(Prefs::GetInt(CellKey(5, c)), 3);
    // The frame of release: the slot is still in play.
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, 1)), 1);
    // One frame is enough for the delayed marking. It switches the piece off, saves 0 for active
    // and -1 for the sprite, and parks the piece 400 units below its slot.
    backend->AdvanceFrame();
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, 1)), 0);
    EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceSprite, 1)), -1);
    const Vector3 parked = piece->PositionStartPiece - Vector3(0.0f, 400.0f, 0.0f);
    EXPECT_LT(Vector3::Distance(piece->gameObject()->position(), parked), 0.01f);
    EXPECT_EQ(piece->gameObject()->localScale, Vector3(0.5f, 0.5f, 0.5f));
    // Released before it had grown to full size: the growth does not finish on the parked piece.
    backend->AdvanceSeconds(0.2f);
    EXPECT_EQ(piece->gameObject()->localScale, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_LT(Vector3::Distance(piece->gameObject()->position(), parked), 0.01f);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Drop"), 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Return"), 0);
}

TEST_F(PieceDragTest, NextPieceRisesFromTheParkingPointPastItsSlotIntoIt) {
    BuildTray();
    PieceController* piece = Deal(0, u'.');
    DropAt(piece, CellCentre(2, 2));
    // Lets the slot be marked, which moves the piece to its parking point; the rise below has to
    // begin there.
    backend->AdvanceFrame();
    const Vector3 rest = piece->PositionStartPiece;
    piece->gameObject()->SetActive(true);
    piece->InitBlock(sprites[1], u'.', true);
    float lowest = piece->gameObject()->position().y, highest = lowest;
    EXPECT_NEAR(lowest, rest.y - 400.0f, 0.01f);  // it waited at its parking point
    for (int frame = 0; frame < 250; ++frame) {
        // Steps of 0.001 s sample the path finely enough to catch its highest point. After 250 of
        // them the piece is still above its slot, and the 0.0501 s step afterwards takes the total
        // just past 0.3 s, when it must have arrived.
        backend->AdvanceFrame(0.001f);
        lowest = std::min(lowest, piece->gameObject()->position().y);
        highest = std::max(highest, piece->gameObject()->position().y);
        EXPECT_FLOAT_EQ(piece->gameObject()->position().x, rest.x);
    }
    EXPECT_NEAR(lowest, rest.y - 400.0f, 0.01f);  // never below it
    EXPECT_NEAR(highest, rest.y + 50.0f, 6.0f);  // over the top, in steps of a thousandth of a second
    EXPECT_GT(Vector3::Distance(piece->gameObject()->position(), rest), 1.0f);  // settling from above
    EXPECT_GT(piece->gameObject()->position().y, rest.y);
    backend->AdvanceFrame(0.0501f);
    EXPECT_LT(Vector3::Distance(piece->gameObject()->position(), rest), 0.01f);
}

TEST_F(PieceDragTest, OnlyTheLastOfThreeTakesBackEveryCell) {
    BuildTray();
    // These shapes use 1 + 2 + 1 = 4 cells, which leaves 71 of the pool's 75 free.
    PieceController* pieces[3] = {Deal(0, u'.'), Deal(1, u'i'), Deal(2, u'.')};
    const Vector2 targets[3] = {CellCentre(0, 0), CellCentre(3, 3), CellCentre(0, 6)};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        DropAt(pieces[k], targets[k]);
        backend->AdvanceFrame();
        for (int other = 0; other < 3; ++other) EXPECT_EQ(pieces[other]->gameObject()->activeSelf(), other > k);
        const bool last = k == 2;
        // Cells of a placed piece stay on the used list until the third piece lands, and then all
        // four go back together.
        EXPECT_EQ(tray.pool->ListOnePiceUsed.size(), last ? 0u : 4u);
        EXPECT_EQ(tray.pool->ListOnePieceNotUsed.size(), last ? 75u : 71u);
        // The count is common to the three pieces: the second piece reads 2 although it was itself
        // placed once. The third placement sets it back to 0.
        EXPECT_EQ(pieces[k]->PieceCount, last ? 0 : k + 1);  // the placed slots, until the tray is empty
    }
    for (SceneObject* cell : tray.pool->ListOnePieceNotUsed) {
        EXPECT_FALSE(cell->activeSelf());
        EXPECT_EQ(cell->parent(), holder);
    }
    EXPECT_EQ(FilledCells(), (Cells{{0, 0}, {0, 6}, {3, 3}, {4, 3}}));
}

TEST_F(PieceDragTest, PauseDuringADragLandsThePieceOnceOrSendsItBack) {
    // The moments at which the pause can fall: with the pointer still down, right after the drag
    // was cancelled with no frame between, or one frame after the pointer went up.
    enum class Pause { WhileHeld, WithTheEndInTheSameBreak, BeforeTheSlotIsMarked };
    struct Case {
        const char* name;
        Pause when;
        bool overTheBoard;
    };
    const Case cases[] = {
        {"held over a free cell", Pause::WhileHeld, true},
        {"held off the board", Pause::WhileHeld, false},
        {"the drag's end and the pause together", Pause::WithTheEndInTheSameBreak, true},
        {"released, paused before the slot is marked", Pause::BeforeTheSlotIsMarked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuildTray();
        PieceController* resting = Deal(0, u'O');
        PieceController* piece = Deal(1, u'.');
        LogCapture log;
        // 0.4 cells left of (4, 5): it lands on (4, 5); a second test would find (4, 4) free 0.6 cells away.
        const Vector2 target = c.overTheBoard ? CellCentre(4, 5) - Vector2(0.4f * kS, 0.0f) : Vector2(0.0f, -600.0f);
        Grab(piece, target);
        if (c.when == Pause::WithTheEndInTheSameBreak) backend->eventSystem().Cancel();
        if (c.when == Pause::BeforeTheSlotIsMarked) {
            backend->PointerUp(pointer);
            backend->AdvanceFrame();
        }
        // In the WhileHeld cases no release is sent, so the pause itself has to end the drag. Time
        // is advanced both during and after the pause, so an end that ran a second time would show
        // up as another "Drop" or another filled cell.
        Runtime::Pause(true);
        backend->AdvanceSeconds(0.2f);
        Runtime::Pause(false);
        backend->AdvanceSeconds(0.2f);
        EXPECT_EQ(FilledCells(), c.overTheBoard ? (Cells{{4, 5}}) : Cells());
        EXPECT_EQ(log.Count(LogCapture::Level::Info, "Drop"), c.overTheBoard ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, 1)), c.overTheBoard ? 0 : 1);
        EXPECT_EQ(piece->gameObject()->activeSelf(), !c.overTheBoard);
        // A piece that landed is parked below its slot, so the resting check applies to the
        // off-board case alone.
        EXPECT_TRUE(c.overTheBoard || AtRest(piece));
        // The piece at rest ran the same end: it stays in its slot, in play.
        EXPECT_TRUE(AtRest(resting));
        EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, 0)), 1);
    }
}

TEST_F(PieceDragTest, PoolHandsOutItsLastFreeCellAndTakesAllBackInOrder) {
    BuildTray();
    ASSERT_EQ(PieceManager::PiceManagerIns.get(), tray.pool);
    ASSERT_EQ(tray.pool->ListOnePieceNotUsed.size(), 75u);
    for (SceneObject* cell : tray.pool->ListOnePieceNotUsed) {
        EXPECT_FALSE(cell->activeSelf());
        EXPECT_EQ(cell->parent(), holder);
        EXPECT_EQ(cell->GetComponent<Image>()->size, Vector2(kS - 2.0f, kS - 2.0f));
    }
    // A second pool adds its cells to itself and leaves the single pool as it was.
    PieceManager* second = SceneObject::Create("Second")->AddComponent<PieceManager>();
    second->OnePieceObj = tray.pool->OnePieceObj;
    second->InitListOnePiece();
    EXPECT_EQ(PieceManager::PiceManagerIns.get(), tray.pool);
    // A further call on the same pool appends another 75 cells to those it has and does not start
    // over.
    tray.pool->InitListOnePiece();
    EXPECT_EQ(tray.pool->ListOnePieceNotUsed.size(), 150u);

    // Cells are handed out from the back of the free list. It is noted before the first
    // UseOnePiece, because that call removes it from the list.
    SceneObject* last = tray.pool->ListOnePieceNotUsed.back();
    SceneObject* first = tray.pool->UseOnePiece();
    SceneObject* next = tray.pool->UseOnePiece();
    EXPECT_EQ(first, last);
    EXPECT_TRUE(first->activeSelf());
    // Moves the cell out of the holder, so that finding it there again proves that
    // NotUseGameObject puts it back.
    first->SetParent(tray.pieces[0]->gameObject());
    tray.pool->ColorGameOver = Color(0.2f, 0.3f, 0.4f, 1.0f);
    tray.pool->GameOverColor();
    EXPECT_EQ(first->GetComponent<Image>()->color, tray.pool->ColorGameOver);
    // The game over colour reaches cells in use; one still waiting in the pool keeps its white.
    EXPECT_EQ(tray.pool->ListOnePieceNotUsed.front()->GetComponent<Image>()->color, Color::white);
    tray.pool->NotUseGameObject();
    EXPECT_TRUE(tray.pool->ListOnePiceUsed.empty());
    ASSERT_EQ(tray.pool->ListOnePieceNotUsed.size(), 150u);
    // Cells return in the order they were handed out. The first came from index 149 and now sits
    // at 148, with the second behind it, so the two have swapped places.
    EXPECT_EQ(tray.pool->ListOnePieceNotUsed[148], first);
    EXPECT_EQ(tray.pool->ListOnePieceNotUsed[149], next);
    EXPECT_EQ(first->parent(), holder);
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(PieceDragTest, UnknownCharacterBuildsNothing) {
    BuildTray();
    PieceController* piece = Deal(2, u'T');
    // A copy of the list, so the comparison below notices if the failed call cleared or replaced
    // the cells.
    const auto cells = piece->listOnePiece;
    LogCapture log;
    piece->InitBlock(sprites[0], u'Z', true);
    EXPECT_EQ(piece->numberBlock, u'T');
    EXPECT_EQ(piece->listOnePiece, cells);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "no shape"), 1);
}

}  // namespace

}  // namespace game
