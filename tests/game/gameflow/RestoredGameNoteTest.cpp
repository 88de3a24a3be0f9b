#include <gtest/gtest.h>

#include "platform/services/LogCapture.h"
#include "tests/game/gameflow/GameSceneFixture.h"

namespace game {

namespace {

using platform::LogCapture;

class RestoredGameNoteTest : public GameSceneFixture {};

// The note counts the cells the board shows filled, not the keys the store holds: a key whose colour does
// not exist shows an empty cell and is not counted. It is said once, in the scene's first frame.
TEST_F(RestoredGameNoteTest, TheFirstFrameSaysTheCellsAndTheScoreItShows) {
    SaveGame({{1, 0, "o"}, {1, 1, "i"}, {0, 2, "-"}}, 1234, 5000);
    const int shown[][2] = {{0, 0}, {0, 9}, {4, 4}, {4, 5}, {9, 0}, {9, 9}, {7, 3}};
    for (const auto& cell : shown) SaveCell(cell[0], cell[1], 2);
    SaveCell(5, 5, 9999);  // no such colour
    LogCapture log;
    Restart();
    const std::string note = "Game: first frame shows 7 filled cells, score 1234";
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Game: first frame shows"), 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, note), 1) << "no \"" << note << "\"";
    backend->AdvanceSeconds(1.0f);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Game: first frame shows"), 1);
}

}  // namespace

}  // namespace game
