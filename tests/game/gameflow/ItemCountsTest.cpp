#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "game/gameflow/DealMode.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/gameflow/ItemsFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

// The uses left of the three items, as the store keeps them and the bar shows them, through a
// game's life: a fresh installation, a use, new games by each road, and closing the app.
class ItemCountsTest : public ItemsFixture {
protected:
    void StoreAll(int count) {
        for (int item = 0; item < 3; ++item) Store(item, count);
    }
    void ExpectAllStored(std::optional<int> count) {
        for (int item = 0; item < 3; ++item) EXPECT_EQ(Stored(item), count) << ItemBarBuilder::kNames[item];
    }
    void ExpectAllOffered() {
        for (int item = 0; item < 3; ++item) EXPECT_EQ(LookOf(item), kOffered) << ItemBarBuilder::kNames[item];
    }
    void WaitForGameOverPanel() {
        ASSERT_TRUE(AdvanceUntil([this] { return gameOver->buttons->activeInHierarchy(); }, 6.0f));
    }
};

TEST_F(ItemCountsTest, AFreshInstallationOffersEveryItemOnceAndAFirstUseStoresMinusOne) {
    Open();
    ASSERT_TRUE(AwaitDeal());  // the first tray comes from the worker
    Play();
    ExpectAllStored(std::nullopt);
    ExpectAllOffered();

    // The single cell: a piece let go on it.
    PieceController* piece = Piece(0);
    const Vector3 item = Button(2)->gameObject()->position();
    backend->Drag(Vector2(piece->PositionStartPiece),
                  Vector2(item.x + piece->posCenterPiece.x, item.y - PieceController::kDragLift));
    EXPECT_EQ(Stored(2), -1);
    EXPECT_EQ(LookOf(2), (Look{"", true, false, true}));  // the video badge; still pressable
}

TEST_F(ItemCountsTest, CountsAndWhatTheButtonsShowSurviveClosingTheApp) {
    Store(0, 0);
    Store(2, -1);
    Open();
    Play();
    const Look none{"", true, true, false};
    EXPECT_EQ(LookOf(0), none);
    EXPECT_EQ(LookOf(1), kOffered);
    EXPECT_EQ(LookOf(2), none);
    Restart();
    EXPECT_EQ(Stored(0), 0);
    EXPECT_EQ(Stored(1), std::nullopt);
    EXPECT_EQ(Stored(2), -1);
    EXPECT_EQ(LookOf(0), none);
    EXPECT_EQ(LookOf(2), none);
}

TEST_F(ItemCountsTest, PlayAfterALostGameGivesEveryItemBack) {
    StoreAll(-1);
    LoseAGame();
    WaitForGameOverPanel();
    Restart();  // closed on the game-over panel
    ExpectAllStored(-1);
    Play();
    ExpectAllStored(1);
    ExpectAllOffered();
}

TEST_F(ItemCountsTest, GameOverReplayGivesEveryItemBackOneSecondAfterItsDealRequest) {
    StoreAll(0);
    LoseAGame();
    WaitForGameOverPanel();
    Tap("GameOverPanel/PnGameOver/Buttons/ReplayButton");
    ASSERT_TRUE(AdvanceUntil([this] { return driver->Replay == DealMode::kNewGame; }));
    const double requested = Time::timeAsDouble;
    backend->AdvanceSeconds(0.95f);
    ExpectAllStored(0);
    backend->AdvanceSeconds(float(requested + 1.02 - Time::timeAsDouble));
    ExpectAllStored(1);
    ExpectAllOffered();
}

TEST_F(ItemCountsTest, PauseReplayGivesEveryItemBack) {
    StoreAll(-1);
    Open();
    Play();
    Tap("PauseButton");
    Tap("PausePanel/PnPause/ReplayButton");
    ExpectAllStored(1);
    ExpectAllOffered();
}

TEST_F(ItemCountsTest, HomeFromTheGameOverPanelThenPlayKeepsTheLostGamesCounts) {
    Store(0, -1);
    Store(2, 0);
    LoseAGame();
    WaitForGameOverPanel();
    Tap("GameOverPanel/PnGameOver/Buttons/HomeButton");
    ASSERT_TRUE(AwaitDeal());
    PressPlay();
    EXPECT_EQ(Stored(0), -1);
    EXPECT_EQ(Stored(1), std::nullopt);
    EXPECT_EQ(Stored(2), 0);
}

// The bar takes presses while a game is played, and the game-over blocker covers it as it covers the
// tray; with the setting ShowItem at 0 Play hides it.
TEST_F(ItemCountsTest, TheBarIsPressableInPlayCoveredAtGameOverAndHiddenWhenShowItemIsZero) {
    LoseAGame();
    for (int item = 0; item < 3; ++item) {
        const Vector2 at(Button(item)->gameObject()->position());
        EXPECT_EQ(EventSystem::Raycast(at), driver->pnRaycast.get()) << ItemBarBuilder::kNames[item];
    }
    for (const int showItem : {1, 0}) {
        SCOPED_TRACE(showItem);
        FreshApp();
        Open();
        DataManager::SetShowItem(showItem);
        Play();
        EXPECT_EQ(Bar()->activeInHierarchy(), showItem == 1);
        if (showItem == 1)
            for (int item = 0; item < 3; ++item) {
                const Vector2 at(Button(item)->gameObject()->position());
                EXPECT_EQ(EventSystem::Raycast(at), Button(item)->GetComponent<Image>())
                    << ItemBarBuilder::kNames[item];
            }
    }
}

}  // namespace

}  // namespace game
