#include <climits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/art/SpriteFactory.h"
#include "engine/DataMatrix.h"
#include "engine/PatternGenerate.h"
#include "game/common/SavedGameKeys.h"
#include "game/gameflow/DealMode.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

// Closing the app and opening it again at each moment a game can be left in.
class SavedGameTest : public GameSceneFixture {
protected:
    // A colour as the position of the sprite shown in the driver's list (-1: none of them); the
    // sprites themselves are drawn anew at every start.
    int ColourOf(const Sprite& sprite) const {
        for (size_t k = 0; k < driver->SpriteOnePiece.size(); ++k)
            if (driver->SpriteOnePiece[k] == sprite) return int(k);
        return -1;
    }
    // A slot's shape letter and colour index, which can be compared across a restart where sprites
    // cannot. It also checks on the way that the sprite shown is the one the index names.
    std::pair<char16_t, int> LookOf(int slot) const {
        EXPECT_EQ(ColourOf(Piece(slot)->SpOnepiece), Piece(slot)->NumberSPrite);
        return {Piece(slot)->numberBlock, Piece(slot)->NumberSPrite};
    }
    // Maps (row, column) to colour index for the filled cells only, so comparing two maps catches
    // a lost cell, an extra one and a changed colour alike. A filled cell whose sprite is not in
    // the driver's list appears with -1.
    std::map<std::pair<int, int>, int> FilledCells() const {
        std::map<std::pair<int, int>, int> filled;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (Cell(r, c)->IsBlock) filled[{r, c}] = ColourOf(Cell(r, c)->image->sprite);
        return filled;
    }
    static bool IsPiece(char16_t c) { return DataMatrix::PiecesesDic.contains(c); }
    // Adds up the matrix entries, so the result is the number of cells as long as a filled entry
    // is 1 and an empty one 0.
    static size_t CellsOf(char16_t c) {
        size_t n = 0;
        for (const auto& row : DataMatrix::PiecesesDic[c].matrix)
            for (int v : row) n += size_t(v);
        return n;
    }
};

TEST_F(SavedGameTest, OnePiecePlacedThenReopenedRestoresBoardTrayAndScore) {
    Open();
    ASSERT_TRUE(AwaitDeal());
    Play();
    DropOn(0, 4, 4);
    ASSERT_EQ(Saved(SavedGameKeys::kPieceActive, 0), 0);
    const auto cells = FilledCells();
    ASSERT_FALSE(cells.empty());
    const auto second = LookOf(1), third = LookOf(2);
    const int32_t score = Prefs::GetInt("NowScore");
    ASSERT_GT(score, 0);

    Restart();
    EXPECT_EQ(FilledCells(), cells);
    Play();
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(LookOf(1), second);
    EXPECT_EQ(LookOf(2), third);
    EXPECT_EQ(Prefs::GetInt("NowScore"), score);
    EXPECT_EQ(driver->BackEnd->GetScore(), score);
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    for (const auto& [cell, colour] : cells) EXPECT_TRUE(EngineFilled(cell.first, cell.second));
}

TEST_F(SavedGameTest, AllThreePlacedThenReopenedBeforeTheDealDealsTheSavedShapesAfresh) {
    SaveGame({{1, 0, "o"}, {1, 1, "I"}, {1, 2, "-"}});
    Open();
    Play();
    DropOn(0, 1, 1);
    DropOn(1, 5, 5);
    DropOn(2, 8, 8, false);
    // The frame in which the last slot is marked placed asks for the next tray; close before it comes.
    ASSERT_TRUE(AdvanceUntil([] { return Saved(SavedGameKeys::kPieceActive, 2) == 0; }));
    ASSERT_EQ(driver->Replay, DealMode::kNextDeal);

    Restart();
    Play();
    const std::u16string shapes = u"oI-";
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Shown(n));
        EXPECT_EQ(Piece(n)->numberBlock, shapes[size_t(n)]);
        EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, n), 1);
        EXPECT_EQ(Saved(SavedGameKeys::kPieceSprite, n), Piece(n)->NumberSPrite);
        EXPECT_GE(Piece(n)->NumberSPrite, 0);
    }
    EXPECT_TRUE(Cell(5, 5)->IsBlock);
}

// What the first start leaves before its deal lands: every slot in play, no colour, "-1" as shape.
TEST_F(SavedGameTest, ReopenedBeforeTheFirstDealDealsTheFirstCharacterOfMinusOne) {
    Open();
    EndApp();  // before any fixed step has dealt
    StartApp();
    ASSERT_EQ(SavedShape(0), "-1");
    ASSERT_EQ(Saved(SavedGameKeys::kPieceSprite, 0), -1);
    Open();
    EXPECT_EQ(driver->Replay, DealMode::kRestorePending);
    EXPECT_FALSE(Outstanding());
    Play();
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Shown(n));
        EXPECT_EQ(Piece(n)->numberBlock, u'-');
        EXPECT_EQ(SavedShape(n), "-");
        EXPECT_EQ(Saved(SavedGameKeys::kPieceSprite, n), Piece(n)->NumberSPrite);
        EXPECT_GE(Piece(n)->NumberSPrite, 0);
    }
}

TEST_F(SavedGameTest, SlotInPlayWithoutAUsableShapeGetsAFreshPieceAndAPlacedSlotStaysPlaced) {
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    const Case cases[] = {
        {"missing", [] { Prefs::DeleteKey(SlotKey(SavedGameKeys::kPieceShape, 1)); }},
        {"empty", [] { Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, 1), ""); }},
        {"no piece", [] { Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, 1), "?x"); }},
        {"an integer", [] { Prefs::SetInt(SlotKey(SavedGameKeys::kPieceShape, 1), 7); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Prefs::DeleteAll();
        SaveGame({{0, -1, ""}, {1, 2, "o"}, {1, 3, "I"}});
        k.store();
        Restart();
        Play();
        EXPECT_FALSE(Shown(0));
        EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 0), 0);
        ASSERT_TRUE(Shown(1));
        EXPECT_TRUE(IsPiece(Piece(1)->numberBlock));
        EXPECT_EQ(SavedShape(1), std::string(1, char(Piece(1)->numberBlock)));
        EXPECT_EQ(Piece(1)->listOnePiece.size(), CellsOf(Piece(1)->numberBlock));
        EXPECT_EQ(Piece(1)->NumberSPrite, 2);
        EXPECT_EQ(Piece(2)->numberBlock, u'I');
    }
}

// No slot's saved shape can be used (a damaged store): the tray gets one fresh set, drawn once, as a
// deal is. Three draws, each from its own clock-seeded source, would all be seeded in the same
// millisecond and give the same piece three times.
TEST_F(SavedGameTest, ATrayWithNoUsableShapeGetsOneFreshSetOfPieces) {
    struct Case {
        const char* name;
        std::optional<uint64_t> seed;  // the game's piece generation; none: drawn from the clock
    };
    const Case cases[] = {{"pieces drawn from the clock", std::nullopt}, {"a seeded game", 20261224}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Prefs::DeleteAll();
        SaveGame({{1, 0, ""}, {1, 1, ""}, {1, 2, "?x"}});  // missing, then empty, then no piece
        Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, 1), "");
        EndApp();
        StartApp();
        GameController::pieceSeed = k.seed;
        Open();
        Play();
        std::string tray;
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(Shown(n));
            ASSERT_TRUE(IsPiece(Piece(n)->numberBlock));
            tray += char(Piece(n)->numberBlock);
            EXPECT_EQ(SavedShape(n), tray.substr(size_t(n), 1));
        }
        EXPECT_NE(tray[0], tray[1]) << tray;
        EXPECT_NE(tray[1], tray[2]) << tray;
        EXPECT_NE(tray[0], tray[2]) << tray;
        if (k.seed) {
            // The restore is the seeded generator's first draw: the tray is that draw's set, in order.
            const GameBrixoCore::PieceSet first = GameBrixoCore::PatternGenerate(*k.seed).GenerateRandomPattern();
            EXPECT_EQ(tray, std::string({char(first[0]), char(first[1]), char(first[2])}));
        }
    }
}

TEST_F(SavedGameTest, ChangedBlocksAreSavedWithTheirShapes) {
    SaveGame({{1, 0, "V"}, {1, 1, "V"}, {0, -1, "V"}});
    Open();
    Play();
    driver->GameCtr(DealMode::kChangeBlocks);  // the change-blocks item
    ASSERT_TRUE(AwaitDeal());
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 2), 0);
    std::vector<std::pair<char16_t, int>> dealt;
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(SavedShape(n), std::string(1, char(Piece(n)->numberBlock)));
        EXPECT_EQ(Saved(SavedGameKeys::kPieceSprite, n), Piece(n)->NumberSPrite);
        dealt.emplace_back(Piece(n)->numberBlock, Piece(n)->NumberSPrite);
    }
    Restart();
    Play();
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Piece(n)->numberBlock, dealt[size_t(n)].first);
        EXPECT_EQ(Piece(n)->NumberSPrite, dealt[size_t(n)].second);
    }
    EXPECT_FALSE(Shown(2));
}

// The engine board is rebuilt from the cell keys by the rule the board of cells shows them by.
TEST_F(SavedGameTest, EngineAndBoardReadEverySavedCellAlike) {
    const int sprites = int(SpriteFactory::PieceColors().size());
    struct Case {
        int r, c;
        std::function<void(const std::string&)> store;
        bool filled;
    };
    const Case cases[] = {
        {0, 0, [](const std::string& key) { Prefs::DeleteKey(key); }, true},  // a missing key reads colour 0
        {0, 1, [](const std::string& key) { Prefs::SetInt(key, -1); }, false},
        {0, 2, [](const std::string& key) { Prefs::SetInt(key, -7); }, false},
        {0, 3, [](const std::string& key) { Prefs::SetInt(key, 0); }, true},
        {0, 4, [sprites](const std::string& key) { Prefs::SetInt(key, sprites - 1); }, true},
        {0, 5, [sprites](const std::string& key) { Prefs::SetInt(key, sprites); }, false},
        {0, 6, [](const std::string& key) { Prefs::SetInt(key, INT_MAX); }, false},
        {0, 7, [](const std::string& key) { Prefs::SetInt(key, INT_MIN); }, false},
        {0, 8, [](const std::string& key) { Prefs::SetString(key, "3"); }, false},
        {0, 9, [](const std::string& key) { Prefs::SetFloat(key, 2.0f); }, false},
    };
    SaveGame({{1, 0, "."}, {1, 0, "."}, {1, 0, "."}});
    for (const Case& k : cases) k.store(CellKey(k.r, k.c));
    Open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(Cell(k.r, k.c)->IsBlock, k.filled);
        EXPECT_EQ(EngineFilled(k.r, k.c), k.filled);
    }
}

// A damaged store can hold lines that are already full, which play never leaves. The engine clears
// every full line at the next placement; the board of cells clears the same ones, and the score
// counts them.
TEST_F(SavedGameTest, FullLinesOfASavedBoardClearWithTheNextPlacementOnBoardAndEngineAlike) {
    SaveGame({{1, 0, "."}, {1, 0, "."}, {1, 0, "."}});
    for (int c = 0; c < 10; ++c) {
        SaveCell(2, c, 1);  // a full row, left by the damage
        if (c != 3) SaveCell(6, c, 1);  // the row the single cell completes
    }
    for (int r = 0; r < 10; ++r) SaveCell(r, 8, 2);  // a full column too
    Open();
    Play();
    ASSERT_TRUE(Cell(2, 0)->IsBlock && EngineFilled(2, 0));
    DropOn(0, 6, 3);
    ASSERT_FALSE(Shown(0));  // placed
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE(testing::Message() << "cell (" << r << ", " << c << ")");
            EXPECT_FALSE(Cell(r, c)->IsBlock);
            EXPECT_FALSE(EngineFilled(r, c));
            EXPECT_EQ(Prefs::GetInt(CellKey(r, c)), -1);
        }
    EXPECT_EQ(ScoreManager::ScoreManagerIns->ScoreTx->text, std::to_string(driver->BackEnd->GetScore()));
}

TEST_F(SavedGameTest, AFirstStartFlagOfAnotherTypeIsNoFirstStart) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool first;
    };
    const Case cases[] = {
        {"missing", [] { Prefs::DeleteKey("firstTimePlay"); }, true},
        {"integer 0", [] { Prefs::SetInt("firstTimePlay", 0); }, true},
        {"integer 1", [] { Prefs::SetInt("firstTimePlay", 1); }, false},
        {"text", [] { Prefs::SetString("firstTimePlay", "0"); }, false},
        {"float", [] { Prefs::SetFloat("firstTimePlay", 0.0f); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Prefs::DeleteAll();
        SaveGame({{1, 4, "o"}, {1, 5, "I"}, {1, 6, "-"}});
        SaveCell(3, 3, 2);
        Prefs::SetInt("GameOver", 1);
        k.store();
        Restart();
        EXPECT_EQ(driver->Replay, k.first ? DealMode::kFirstDeal : DealMode::kRestorePending);
        EXPECT_EQ(Outstanding(), k.first);
        EXPECT_EQ(SavedShape(0), k.first ? "-1" : "o");
        EXPECT_EQ(Prefs::GetInt("GameOver"), k.first ? 0 : 1);
        EXPECT_TRUE(Cell(3, 3)->IsBlock);
        AwaitDeal();
    }
}

}  // namespace

}  // namespace game
