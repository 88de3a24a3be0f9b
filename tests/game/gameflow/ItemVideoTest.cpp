#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/ItemBoom.h"
#include "game/playfield/SquareController.h"
#include "game/shell/RankingController.h"
#include "platform/scene/Time.h"
#include "tests/game/gameflow/ItemsFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

// The two items paid for by a rewarded video, pressed on the bar of the real scene: the popup asks,
// YES asks for the video, and only a video watched to the end applies the item.
class ItemVideoTest : public ItemsFixture {
protected:
    // A game with the middle slot already placed and a few cells down, in the bomb's cross (rows 3 and
    // 4, columns 3 and 4) and outside it.
    static constexpr std::pair<int, int> kInCross[] = {{3, 0}, {0, 4}, {9, 3}, {4, 9}};
    static constexpr std::pair<int, int> kOutside[] = {{0, 0}, {9, 9}, {5, 5}};
    static constexpr int kScore = 40;
    void OpenGame() {
        SaveGame({{1, 0, "O"}, {0, -1, "."}, {1, 2, "H"}}, kScore);
        for (const auto& [r, c] : kInCross) SaveCell(r, c, 1);
        for (const auto& [r, c] : kOutside) SaveCell(r, c, 2);
        OpenWithVideos();
        Play();
    }
    bool CellFilled(int r, int c) const {
        return Cell(r, c)->IsBlock && EngineFilled(r, c) && Prefs::GetInt(CellKey(r, c)) >= 0;
    }
    bool CellFreed(int r, int c) const {
        return !Cell(r, c)->IsBlock && !EngineFilled(r, c) && Prefs::GetInt(CellKey(r, c)) == -1;
    }
    // Frames of `real` seconds each but nearly no game time: what waits for real time moves on.
    static void RealSeconds(float seconds, float real = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += real) Runtime::Frame(0.001f, real);
    }
    ItemBoom* Bomb() const { return Button(1)->GetComponent<ItemBoom>(); }
    bool BombShown() const { return Bomb()->iconBomb->gameObject()->activeSelf(); }
    bool BlastShown() const { return Bomb()->effect->activeSelf(); }
};

TEST_F(ItemVideoTest, ChangeBlocksAsksThenDealsEverySlotInPlayANewPieceFromAWatchedVideo) {
    OpenGame();
    Tap(PathOf(0));
    const std::optional<Popup> popup = PopupShown();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(popup->title, "CHANGE BLOCKS");
    EXPECT_EQ(popup->message, "Watch a small video to use this item?");
    EXPECT_EQ(popup->yes, "YES");
    EXPECT_EQ(popup->no, "NO");
    EXPECT_TRUE(popup->noShown);
    EXPECT_TRUE(popup->closeShown);
    EXPECT_FALSE(VideoAskedFor());

    Answer(true);
    EXPECT_TRUE(VideoAskedFor());
    EXPECT_TRUE(Context::isUsingItem);  // the pause the video causes opens no pause panel
    EXPECT_EQ(Stored(0), -1);
    EXPECT_EQ(LookOf(0), (Look{"1", false, true, false}));  // used; the count stays until the bar is set up again
    EXPECT_EQ(driver->Replay, DealMode::kChangeBlocks);
    EXPECT_FALSE(driver->AcceptsDrag());  // the old tray is not played while the new one is made

    ASSERT_TRUE(AwaitDeal());
    const GameController::PieceChars dealt = *driver->BackEnd->patternsChar;
    for (const int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Shown(slot));
        EXPECT_EQ(Piece(slot)->numberBlock, dealt[size_t(slot)]);
        EXPECT_EQ(SavedShape(slot), std::string(1, char(dealt[size_t(slot)])));
        const int colour = Saved(SavedGameKeys::kPieceSprite, slot);
        EXPECT_EQ(Piece(slot)->NumberSPrite, colour);
        EXPECT_EQ(Piece(slot)->listOnePiece.front()->GetComponent<Image>()->sprite,
                  driver->SpriteOnePiece[size_t(colour)]);
    }
    EXPECT_FALSE(Shown(1));  // placed before the change: it stays off the tray
    EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 1), 0);
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
}

TEST_F(ItemVideoTest, BombGoesOffOneSecondOfRealTimeAfterTheVideoAndClearsOnlyItsCross) {
    OpenGame();
    Tap(PathOf(1));
    const std::optional<Popup> popup = PopupShown();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(popup->title, "USING BOMB");
    EXPECT_EQ(popup->message, "Watch a small video to use this item?");
    EXPECT_EQ(popup->yes, "YES");
    EXPECT_EQ(popup->no, "NO");
    EXPECT_TRUE(popup->noShown && popup->closeShown);
    EXPECT_FALSE(VideoAskedFor());  // the press alone sets nothing off
    EXPECT_FALSE(BombShown());

    Answer(true);
    EXPECT_TRUE(Context::isUsingItem);
    EXPECT_TRUE(BombShown());
    RealSeconds(0.95f);
    EXPECT_TRUE(BombShown());
    EXPECT_FALSE(BlastShown());
    for (const auto& [r, c] : kInCross) EXPECT_TRUE(CellFilled(r, c)) << r << "," << c;
    EXPECT_EQ(Stored(1), std::nullopt);

    RealSeconds(0.05f);
    EXPECT_TRUE(BlastShown());
    EXPECT_FALSE(BombShown());  // gone off
    for (const auto& [r, c] : kInCross) EXPECT_TRUE(CellFreed(r, c)) << r << "," << c;
    for (const auto& [r, c] : kOutside) EXPECT_TRUE(CellFilled(r, c)) << r << "," << c;
    EXPECT_EQ(driver->BackEnd->GetScore(), kScore);
    EXPECT_EQ(ScoreManager::ScoreManagerIns->GetNowScore(), kScore);
    EXPECT_EQ(Stored(1), -1);
    EXPECT_EQ(LookOf(1), (Look{"1", false, true, false}));

    backend->AdvanceSeconds(0.5f);
    EXPECT_FALSE(BlastShown());  // a burst, not a fire that stays
}

// A bomb whose blast gives a piece of a lost game room again: before the panel is up, the loss is called
// off and play goes on on the board as it was; once the panel is up, its choice stands.
TEST_F(ItemVideoTest, ABlastBeforeTheGameOverPanelGivesTheLostGameBackToPlay) {
    const struct {
        const char* name;
        bool beforePanel;
    } cases[] = {{"the video watched as the last piece goes down", true}, {"the panel already up", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FreshApp();
        // The single cell is the only piece that fits; the bomb's cross then makes room for the square.
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}}, 149, 200);
        SaveCheckerboard();
        OpenWithVideos();
        Play();
        if (k.beforePanel) {
            Tap(PathOf(1));
            Answer(true);  // the fuse burns for 1 s of real time
        }
        DropOn(1, 0, 1, false);
        ASSERT_TRUE(AdvanceUntil([] { return Prefs::GetInt("GameOver") == 1; }));
        const double lost = Time::timeAsDouble;
        if (!k.beforePanel) {
            backend->AdvanceSeconds(2.5f);
            Bomb()->OncLickBoom();
        }
        backend->AdvanceSeconds(float(lost + 4.0 - Time::timeAsDouble));
        ASSERT_TRUE(CellFreed(3, 3));
        EXPECT_TRUE(driver->CheckCanPutPiece(Piece(0)->numberBlock));
        EXPECT_EQ(driver->GameOverPanel->activeSelf(), !k.beforePanel);
        EXPECT_EQ(Prefs::GetInt("GameOver"), k.beforePanel ? 0 : 1);
        EXPECT_EQ(BlockerTakesHits(), !k.beforePanel);
        if (!k.beforePanel) {
            EXPECT_EQ(RankingController::Read(),
                      (std::vector<RankingController::Entry>{{150, RankingController::Today()}}));
            continue;
        }
        EXPECT_TRUE(RankingController::Read().empty());  // not lost yet
        EXPECT_TRUE(Piece(0)->canPut);  // the square shows that it fits again
        EXPECT_EQ(Cell(0, 0)->image->color, Color::white);  // no game-over tint left on the board
        const Image* emptied = Cell(3, 3)->image.get();
        EXPECT_TRUE(!emptied->gameObject()->activeInHierarchy() || emptied->color.a < 0.05f ||
                    std::abs(Cell(3, 3)->gameObject()->lossyScale().x) < 0.05f)
            << "alpha " << emptied->color.a;
    }
}

// A blast during the lost game's sequence that makes room for no piece: the loss stands, and the cells it
// emptied show empty under the panel, not in the grey the board turns to as the game is lost.
TEST_F(ItemVideoTest, CellsABlastEmptiesAsTheGameIsLostShowNoGameOverTint) {
    using Cells = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        const char* pieces;  // slots 0 and 2: neither fits after the blast
        std::function<void()> blast;
        Cells emptied;
    } cases[] = {
        {"the cross", "O", [this] { Bomb()->OncLickBoom(); }, Cells{{3, 4}, {4, 3}, {0, 4}, {3, 5}}},
        {"a 3 x 3 blast", "H", [] { SquareController::SquareControllerIns->Destroy3x3Matrix(6, 6); },
         Cells{{5, 5}, {5, 6}, {7, 7}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FreshApp();
        // Every third diagonal empty: the single cell fits, and no blast leaves three rows and three
        // columns free together, nor five cells in a line outside the cross.
        SaveGame({{1, 0, k.pieces}, {1, 3, "."}, {1, 2, k.pieces}}, 149, 200);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if ((r + c) % 3 != 0) SaveCell(r, c, 1);
        OpenWithVideos();
        Play();
        DropOn(1, 0, 0, false);
        ASSERT_TRUE(AdvanceUntil([] { return Prefs::GetInt("GameOver") == 1; }));
        const double lost = Time::timeAsDouble;
        backend->AdvanceSeconds(1.0f);  // the board is turning grey
        k.blast();
        backend->AdvanceSeconds(float(lost + 4.0 - Time::timeAsDouble));
        ASSERT_TRUE(driver->GameOverPanel->activeSelf());
        for (const auto& [r, c] : k.emptied) {
            SCOPED_TRACE(testing::Message() << r << "," << c);
            ASSERT_TRUE(CellFreed(r, c));
            const Image* emptied = Cell(r, c)->image.get();
            EXPECT_TRUE(!emptied->gameObject()->activeInHierarchy() || emptied->color.a < 0.05f ||
                        std::abs(Cell(r, c)->gameObject()->lossyScale().x) < 0.05f)
                << "alpha " << emptied->color.a;
        }
    }
}

// Without a video watched to the end the player is told why, and nothing of the item happens.
TEST_F(ItemVideoTest, AVideoNotWatchedToTheEndAppliesNothing) {
    const struct {
        const char* name;
        bool ready;
        VideoResult outcome;
        const char *title, *message, *button;
    } outcomes[] = {
        {"unavailable", false, VideoResult::Finished, "Notice", "Video not available now. Wait a second and Try again!",
         "Yes"},
        {"skipped", true, VideoResult::Skipped, "Notice", "you have to watch until ending video", "OK"},
        {"failed", true, VideoResult::Failed, "Error", "Watching ad failed. Try again!", "OK"},
    };
    for (const int item : {0, 1}) {
        for (const auto& k : outcomes) {
            SCOPED_TRACE(std::string(ItemBarBuilder::kNames[item]) + ", " + k.name);
            FreshApp();
            OpenGame();
            network->rewardedReady = k.ready;
            network->rewardedOutcome = k.outcome;
            Tap(PathOf(item));
            Answer(true);
            const std::optional<Popup> notice = PopupShown();
            ASSERT_TRUE(notice.has_value());
            EXPECT_EQ(notice->title, k.title);
            EXPECT_EQ(notice->message, k.message);
            EXPECT_EQ(notice->yes, k.button);
            EXPECT_FALSE(notice->noShown || notice->closeShown);

            RealSeconds(2.0f);
            EXPECT_EQ(Stored(item), std::nullopt);
            EXPECT_EQ(LookOf(item), kOffered);
            EXPECT_EQ(driver->Replay, DealMode::kPlaying);
            EXPECT_FALSE(Outstanding());
            EXPECT_FALSE(BombShown());
            for (const auto& [r, c] : kInCross) EXPECT_TRUE(CellFilled(r, c)) << r << "," << c;
        }
    }
}

// A board filled but for its last cell leaves room only for the single cell, so the bar and the square
// show faded. Whichever
// way the bomb empties cells, each piece then looks as it now fits: the one it made room for shows in
// full, the other stays faded.
TEST_F(ItemVideoTest, APieceTheBombMakesRoomForShowsInFullOnceItWentOff) {
    const struct {
        const char* name;
        std::function<void()> setOff;
        bool barFits, squareFits;
    } ways[] = {
        {"the video's bomb: rows 3 and 4 empty",
         [this] {
             Tap(PathOf(1));
             Answer(true);
             RealSeconds(1.0f);
         },
         true, false},
        {"the direct press: rows 3 and 4 empty", [this] { Bomb()->OncLickBoom(); }, true, false},
        {"the 3 x 3 clear: a block empty", [this] { board->Destroy3x3Matrix(3, 5); }, false, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        FreshApp();
        SaveGame({{1, 0, "H"}, {1, 1, "O"}, {1, 2, "."}});
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (r + c < 18) SaveCell(r, c, 1);
        OpenWithVideos();
        Play();
        ASSERT_FALSE(Piece(0)->canPut);
        ASSERT_FALSE(Piece(1)->canPut);
        way.setOff();
        ASSERT_EQ(driver->CheckCanPutPiece(u'H'), way.barFits);
        ASSERT_EQ(driver->CheckCanPutPiece(u'O'), way.squareFits);
        backend->AdvanceSeconds(0.5f);  // a fade takes 0.4 s
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const bool fits = driver->CheckCanPutPiece(Piece(n)->numberBlock);
            EXPECT_EQ(Piece(n)->canPut, fits);
            for (SceneObject* cell : Piece(n)->listOnePiece)
                EXPECT_FLOAT_EQ(cell->GetComponent<Image>()->color.a, fits ? 1.0f : 0.3f);
        }
    }
}

TEST_F(ItemVideoTest, NoClosesThePopupAndAsksForNoVideo) {
    for (const int item : {0, 1}) {
        SCOPED_TRACE(ItemBarBuilder::kNames[item]);
        FreshApp();
        OpenGame();
        Tap(PathOf(item));
        Answer(false);
        EXPECT_FALSE(PopupShown().has_value());
        EXPECT_FALSE(VideoAskedFor());
        EXPECT_FALSE(Context::isUsingItem);
        RealSeconds(2.0f);
        EXPECT_EQ(Stored(item), std::nullopt);
        EXPECT_EQ(LookOf(item), kOffered);
        EXPECT_EQ(driver->Replay, DealMode::kPlaying);
        for (const auto& [r, c] : kInCross) EXPECT_TRUE(CellFilled(r, c)) << r << "," << c;
    }
}

}  // namespace

}  // namespace game
