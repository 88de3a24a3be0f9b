#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/ItemBlock1x1.h"
#include "game/gameflow/ItemBoom.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/LogCapture.h"
#include "tests/game/gameflow/ItemsFixture.h"

using namespace platform;

namespace game {

namespace {

// The single-cell item, which a tray piece is let go over, and the bomb's two direct handlers, which
// no control of the bar calls.
class ItemHandlersTest : public ItemsFixture {
protected:
    // A square in slot 0 on an empty board; a few cells of the bomb's cross and one beside it filled.
    void OpenGame() {
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}});
        for (const auto& [r, c] : {std::pair{3, 1}, {3, 4}, {1, 5}, {2, 6}}) SaveCell(r, c, 1);
        Open();
        Play();
    }
    Vector3 ItemAt() const { return Button(2)->gameObject()->position(); }
    // Drags the piece of a slot (the square's unless told) so that the piece (170 units above the
    // finger) is at `at`, and lets go there; then `after` seconds, by default the piece's way back to its
    // slot.
    void LetGoAt(Vector2 at, int slot = 0, float after = 0.4f) {
        PieceController* piece = Piece(slot);
        const float shift = PieceController::SizeOnePiecese * float(piece->IndexVt) * 0.5f;
        backend->Drag(Vector2(piece->PositionStartPiece),
                      Vector2(at.x + piece->posCenterPiece.x + shift, at.y - PieceController::kDragLift));
        backend->AdvanceSeconds(after);
    }
    bool BackInItsSlot() const {
        return Vector3::Distance(Piece(0)->gameObject()->position(), Piece(0)->PositionStartPiece) < 0.01f &&
               Piece(0)->gameObject()->localScale.x == PieceController::sizeScalePiecese;
    }
    ItemBoom* Bomb() const { return Button(1)->GetComponent<ItemBoom>(); }
    float Alpha(int r, int c) const { return Cell(r, c)->image->color.a; }
};

// A piece picked up as the last placement of a lost game goes down, and let go over the item once the
// game-over test has run: the single cell fits, so the game goes on instead of showing its panel.
TEST_F(ItemHandlersTest, APieceTurnedIntoTheSingleCellDuringTheGameOverSequenceLetsTheGameGoOn) {
    SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}}, 149, 200);
    SaveCheckerboard();
    Open();
    Play();
    DropOn(1, 0, 1, false);
    PieceController* square = Piece(0);
    const Vector2 from(square->PositionStartPiece);
    backend->PointerDown(from);  // before the test, which comes 0.01 s after the drop
    backend->AdvanceFrame(0.001f);
    ASSERT_TRUE(AdvanceUntil([] { return Prefs::GetInt("GameOver") == 1; }));
    const double lost = Time::timeAsDouble;
    const Vector2 at(ItemAt());
    const float shift = PieceController::SizeOnePiecese * float(square->IndexVt) * 0.5f;
    const Vector2 over(at.x + square->posCenterPiece.x + shift, at.y - PieceController::kDragLift);
    backend->PointerMove(over);
    backend->AdvanceFrame();
    backend->PointerUp(over);
    backend->AdvanceSeconds(0.2f);  // it shrinks over the item, then turns into the single cell
    ASSERT_EQ(square->numberBlock, u'.');
    backend->AdvanceSeconds(float(lost + 3.0 - Time::timeAsDouble));
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt("GameOver"), 0);
    EXPECT_FALSE(BlockerTakesHits());
    EXPECT_TRUE(square->canPut);
    EXPECT_EQ(Cell(0, 0)->image->color, Color::white);
}

// Strictly within 70 units of the item, with a use left, the piece becomes the single cell; otherwise
// it is dropped as usual: off the board, it flies back unchanged.
TEST_F(ItemHandlersTest, APieceLetGoOverTheSingleCellItemBecomesTheSingleCell) {
    const struct {
        const char* name;
        Vector2 offset;
        std::optional<int> count;  // stored before the scene opens
        bool barShown;
        bool becomesSingle;
    } cases[] = {
        {"69 right", {69.0f, 0.0f}, std::nullopt, true, true},
        {"69 above", {0.0f, 69.0f}, std::nullopt, true, true},
        {"70 right", {70.0f, 0.0f}, std::nullopt, true, false},
        {"70 above", {0.0f, 70.0f}, std::nullopt, true, false},
        {"none left", {0.0f, 0.0f}, 0, true, false},
        {"bar hidden", {0.0f, 0.0f}, std::nullopt, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FreshApp();
        if (k.count) Store(2, *k.count);
        DataManager::SetShowItem(k.barShown ? 1 : 0);
        OpenGame();
        LetGoAt(Vector2(ItemAt()) + k.offset);
        EXPECT_EQ(Piece(0)->numberBlock, k.becomesSingle ? u'.' : u'O');
        EXPECT_EQ(SavedShape(0), k.becomesSingle ? "." : "O");
        EXPECT_EQ(Stored(2), k.becomesSingle ? std::optional<int>(-1) : k.count);
        EXPECT_TRUE(Shown(0));
        EXPECT_TRUE(BackInItsSlot());
        EXPECT_FALSE(Cell(9, 9)->IsBlock);  // nothing was placed
        if (k.becomesSingle) {
            EXPECT_EQ(LookOf(2), (Look{"", true, false, true}));
        }
    }
}

// A deal that comes while the piece let go over the single-cell item shrinks away: the piece still
// ends at rest in its slot. A new game ends the swap, which belonged to the lost game; the change-blocks
// deal does not, so the swap lands on the piece it dealt.
TEST_F(ItemHandlersTest, ADealDuringTheSingleCellsSwapLeavesThePieceAtRestInItsSlot) {
    const struct {
        const char* name;
        int32_t deal;
        bool becomesSingle;
    } cases[] = {
        {"a new game", DealMode::kNewGame, false},
        {"the change-blocks deal", DealMode::kChangeBlocks, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FreshApp();
        GameController::pieceSeed = 7;  // a deal with no single cell in slot 0
        OpenGame();
        LetGoAt(Vector2(ItemAt()), 0, 0.0f);
        ASSERT_EQ(Piece(0)->numberBlock, u'O');  // still shrinking: the swap waits 0.1 s
        driver->GameCtr(k.deal);
        ASSERT_TRUE(AwaitDeal());
        const char16_t dealt = (*driver->BackEnd->patternsChar)[0];
        ASSERT_NE(dealt, u'.');
        ASSERT_EQ(Piece(0)->numberBlock, dealt) << "the swap came before the deal";
        backend->AdvanceSeconds(0.5f);
        EXPECT_EQ(Piece(0)->numberBlock, k.becomesSingle ? u'.' : dealt);
        EXPECT_EQ(SavedShape(0), std::string(1, char(Piece(0)->numberBlock)));
        EXPECT_TRUE(Shown(0));
        EXPECT_TRUE(BackInItsSlot());
    }
}

// The single cell and the change-blocks deal rebuild the pieces in their slots. Each piece then looks
// as it fits on the board: one that fits nowhere is faded, one that fits shows in full, whatever the
// piece in its slot looked like before.
TEST_F(ItemHandlersTest, AfterAnItemRebuildsTheTrayEachPieceLooksAsItFits) {
    const struct {
        const char* name;
        std::function<void()> use;
    } cases[] = {
        {"the single cell over the faded square", [this] { LetGoAt(Vector2(ItemAt()), 0); }},
        {"the single cell over a single cell", [this] { LetGoAt(Vector2(ItemAt()), 1); }},
        {"the change-blocks deal",
         [this] {
             driver->GameCtr(DealMode::kChangeBlocks);
             ASSERT_TRUE(AwaitDeal());
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FreshApp();
        GameController::pieceSeed = 7;  // the change-blocks deal brings pieces that do not fit
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}});
        SaveCheckerboard();  // only a single cell fits
        Open();
        Play();
        ASSERT_FALSE(Piece(0)->canPut);
        ASSERT_FALSE(Piece(2)->canPut);
        k.use();
        backend->AdvanceSeconds(0.5f);  // a fade takes 0.4 s
        int blocked = 0;
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const bool fits = driver->CheckCanPutPiece(Piece(n)->numberBlock);
            blocked += fits ? 0 : 1;
            EXPECT_EQ(Piece(n)->canPut, fits);
            ASSERT_FALSE(Piece(n)->listOnePiece.empty());
            for (SceneObject* cell : Piece(n)->listOnePiece)
                EXPECT_FLOAT_EQ(cell->GetComponent<Image>()->color.a, fits ? 1.0f : 0.3f);
        }
        EXPECT_GT(blocked, 0);  // a piece that does not fit stays in the tray
    }
}

// The app paused while a dealt piece rises into its slot past the single-cell item (a window hidden,
// a full-screen ad opening): nobody let the piece go there, so the item is not used and the piece
// still ends in its slot.
TEST_F(ItemHandlersTest, APauseWhileAPieceRisesPastTheSingleCellItemLeavesBoth) {
    SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}});
    Open();
    PressPlay();
    const auto nearTheItem = [this] {
        const Vector3 at = Piece(2)->gameObject()->position();
        return std::abs(at.x - ItemAt().x) < 70.0f && std::abs(at.y - ItemAt().y) < 70.0f;
    };
    ASSERT_TRUE(AdvanceUntil(nearTheItem, 0.3f));
    Runtime::Pause(true);
    Runtime::Pause(false);
    backend->AdvanceSeconds(0.5f);
    EXPECT_EQ(Piece(2)->numberBlock, u'H');
    EXPECT_EQ(SavedShape(2), "H");
    EXPECT_EQ(Stored(2), std::nullopt);
    EXPECT_LT(Vector3::Distance(Piece(2)->gameObject()->position(), Piece(2)->PositionStartPiece), 0.01f);
}

// Used in this game, the single cell stays pressable: a press then only says a video would be shown.
// No video gives it back.
TEST_F(ItemHandlersTest, APressOnTheSingleCellItemOnlySaysAVideoWouldBeShownOnceItIsUsed) {
    OpenWithVideos();
    ASSERT_TRUE(AwaitDeal());  // a fresh installation: the first tray comes from the worker
    Play();
    LogCapture log;
    Tap(PathOf(2));
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Show Ad Video"), 0);
    LetGoAt(Vector2(ItemAt()));
    ASSERT_EQ(Stored(2), -1);
    Tap(PathOf(2));
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Show Ad Video"), 1);
    EXPECT_EQ(Stored(2), -1);
    EXPECT_FALSE(PopupShown().has_value());
    EXPECT_FALSE(VideoAskedFor());
}

// OncLickBoom: with a use left the bomb goes off at once over the world's origin and clears the cross;
// with none it only says a video would be shown. Neither changes the button.
TEST_F(ItemHandlersTest, TheDirectPressHandlerSetsTheBombOffAtOnce) {
    for (const int count : {1, 0}) {
        SCOPED_TRACE(count);
        FreshApp();
        Store(1, count);
        OpenGame();
        const ItemsFixture::Look before = LookOf(1);
        LogCapture log;
        backend->PointerMove(Vector2(100.0f, -50.0f));
        backend->AdvanceFrame();
        Bomb()->OncLickBoom();
        EXPECT_EQ(Bomb()->vtMouse, Vector3(100.0f, -50.0f, 0.0f));
        EXPECT_EQ(log.Count(LogCapture::Level::Info, "Show Video"), count == 1 ? 0 : 1);
        EXPECT_EQ(Stored(1), count == 1 ? 0 : count);
        EXPECT_EQ(Cell(3, 1)->IsBlock, count != 1);
        EXPECT_EQ(Cell(3, 4)->IsBlock, count != 1);
        EXPECT_EQ(EngineFilled(3, 1), count != 1);
        EXPECT_TRUE(Cell(1, 5)->IsBlock);
        SceneObject* icon = Bomb()->iconBomb->gameObject();
        EXPECT_EQ(icon->activeSelf(), count == 1);
        if (count == 1) {
            EXPECT_EQ(icon->position(), Vector3(0.0f, 0.0f, 0.0f));
        }
        EXPECT_EQ(LookOf(1), before);
    }
}

// OnDragBoom: with a use left the bomb's object follows the pointer (20 units left of it, 70 above)
// and the filled cells of the block under it dim; with none nothing moves.
TEST_F(ItemHandlersTest, TheDirectDragHandlerCarriesTheBombAndMarksTheCellsUnderIt) {
    for (const int count : {1, 0}) {
        SCOPED_TRACE(count);
        FreshApp();
        Store(1, count);
        OpenGame();
        const Vector3 start = Bomb()->gameObject()->position();
        const Vector2 over = CellCentre(2, 5);
        backend->PointerMove(Vector2(over.x + 20.0f, over.y - 70.0f));
        backend->AdvanceFrame();
        Bomb()->OnDragBoom();
        if (count == 1) {
            EXPECT_LT(Vector3::Distance(Bomb()->gameObject()->position(), Vector3(over.x, over.y, 0.0f)), 0.01f);
            EXPECT_FLOAT_EQ(Alpha(1, 5), 0.4f);
            EXPECT_FLOAT_EQ(Alpha(3, 4), 0.4f);
            EXPECT_FLOAT_EQ(Alpha(3, 1), 1.0f);  // outside the block
        } else {
            EXPECT_EQ(Bomb()->gameObject()->position(), start);
            EXPECT_FLOAT_EQ(Alpha(1, 5), 1.0f);
        }
        EXPECT_EQ(Stored(1), count);
        EXPECT_TRUE(Cell(1, 5)->IsBlock);
    }
}

}  // namespace

}  // namespace game
