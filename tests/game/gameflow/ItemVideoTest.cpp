#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/ItemBoom.h"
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
