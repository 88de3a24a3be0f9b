#include <string>

#include "engine/DataMatrix.h"
#include "game/gameflow/DealMode.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

namespace {

using DealThreadTest = GameSceneFixture;

// Requests follow each other while the worker runs, some before the previous one is dealt: every fixed
// step reads the worker's result only after its flag, and each delivery deals a whole tray of the latest
// request, never a torn or an earlier one.
TEST_F(DealThreadTest, FixedStepsTakeTheWorkersPiecesWhileItRuns) {
    SaveGame({{1, 0, "o"}, {1, 1, "I"}, {1, 2, "-"}});
    Open();
    Play();
    const int modes[] = {DealMode::kNextDeal,     DealMode::kChangeBlocks, DealMode::kNewGame,
                         DealMode::kChangeBlocks, DealMode::kNextDeal,     DealMode::kNewGame};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        driver->GameCtr(modes[round % 6]);
        if (round % 3 == 0) backend->AdvanceFrame(0.02f);  // a fixed step while the worker may still run
        if (round % 3 != 2) continue;
        ASSERT_TRUE(AwaitDeal());
        EXPECT_EQ(driver->Replay, DealMode::kPlaying);
        for (int n = 0; n < 3; ++n) {
            EXPECT_TRUE(DataMatrix::PiecesesDic.contains(Piece(n)->numberBlock));
            EXPECT_EQ(SavedShape(n), std::string(1, char(Piece(n)->numberBlock)));
        }
    }
}

}  // namespace

}  // namespace game
