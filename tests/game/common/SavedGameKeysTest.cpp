// The saved game's keys are what the players' stores already hold: each text stays as it was written.
#include <string>

#include <gtest/gtest.h>

#include "game/common/SavedGameKeys.h"

namespace game {

namespace {

TEST(SavedGameKeysTest, KeysKeepTheTextsTheStoresHold) {
    const struct {
        std::string built;
        const char* stored;
    } cases[] = {
        {SlotKey(SavedGameKeys::kPieceActive, 0), "PieceActive_0"},
        {SlotKey(SavedGameKeys::kPieceSprite, 2), "PieceSprite_2"},
        {SlotKey(SavedGameKeys::kPieceShape, 1), "numberPiece1"},
        {CellKey(3, 7), "NumberImageSquare_3_7"},
        {CellKey(9, 0), "NumberImageSquare_9_0"},
        {SavedGameKeys::kTheme, "FirstNightDays"},
    };
    for (const auto& k : cases) EXPECT_EQ(k.built, k.stored);
    EXPECT_EQ(SavedGameKeys::kNight, 1);
    EXPECT_EQ(SavedGameKeys::kDay, 0);
}

}  // namespace

}  // namespace game
