#include <climits>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/SavedGameKeys.h"
#include "game/shell/RankingController.h"
#include "platform/prefs/PrefsStore.h"
#include "tests/app/main/QuellixProcess.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// The two board sizes in one data folder, each with a game of its own.
class BoardSizesTest : public GameSceneFixture {
protected:
    // Every key of the 10 x 10 game as the store holds it, as text ("-" for a key the store lacks).
    static std::map<std::string, std::string> StoredGame() {
        std::map<std::string, std::string> game;
        const auto number = [&game](const std::string& key) {
            game[key] = Prefs::HasKey(key) ? std::to_string(Prefs::GetInt(key, INT_MIN)) : "-";
        };
        const auto text = [&game](const std::string& key) {
            game[key] = Prefs::HasKey(key) ? Prefs::GetString(key, "?") : "-";
        };
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) number(CellKey(r, c));
        for (int n = 0; n < 3; ++n) {
            number(SlotKey(SavedGameKeys::kPieceActive, n));
            number(SlotKey(SavedGameKeys::kPieceSprite, n));
            text(SlotKey(SavedGameKeys::kPieceShape, n));
            number("ItemNumber_" + std::to_string(n));
        }
        for (const char* key :
             {"NowScore", "BestScore", "GameOver", "firstTimePlay", "TheFirstTimeScore", "ConvertData"})
            number(key);
        for (const char* key : {"BoardGame", RankingController::kKey, RankingController::kGameEntryKey}) text(key);
        return game;
    }

    // The one game of an autoplay run that played one: its score.
    static int GameScore(const std::string& output) {
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            const auto game = nlohmann::json::parse(line, nullptr, false);
            if (game.is_object() && game.contains("game")) return game["score"].get<int>();
        }
        return -1;
    }
};

// A 10 x 10 game in progress is the same game, cell for cell and point for point, after a whole 8 x 8
// game was played in the same data folder; that game has its own score and ranking, and the 10 x 10 game
// then plays on to its end with no error.
TEST_F(BoardSizesTest, EachBoardSizeKeepsItsOwnGame) {
    Prefs::SetString(RankingController::kKey, "2480@2026-12-24");
    Open();
    Play();
    ASSERT_TRUE(AwaitDeal());
    DropOn(0, 2, 2);
    DropOn(1, 7, 7);
    ASSERT_FALSE(Shown(0));
    ASSERT_FALSE(Shown(1));
    ASSERT_GT(Prefs::GetInt("NowScore"), 0);
    const std::map<std::string, std::string> before = StoredGame();
    EndApp();

    const std::string folder = " --data-dir " + dataDir.string();
    const QuellixProcess small =
        QuellixProcess::Run("--headless --board 8 --autoplay 1 --bot random --seed 5" + folder);
    ASSERT_EQ(small.exitCode, 0) << small.errors;
    const int smallScore = GameScore(small.output);
    ASSERT_GT(smallScore, 0) << small.output;
    {
        const auto own = PrefsStore::Open((dataDir / BoardGameFile(8)).string());
        EXPECT_EQ(own->GetInt("BestScore", -1), smallScore);
        EXPECT_EQ(own->GetString(RankingController::kKey, ""),
                  std::to_string(smallScore) + "@" + RankingController::Today());
    }

    StartApp();
    EXPECT_EQ(StoredGame(), before);
    Open();
    Play();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(Cell(r, c)->IsBlock, before.at(CellKey(r, c)) != "-1") << "cell (" << r << ", " << c << ")";
    EXPECT_EQ(ScoreManager::ScoreManagerIns->ScoreTx->text, before.at("NowScore"));
    EXPECT_EQ(std::to_string(driver->BackEnd->GetScore()), before.at("NowScore"));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    ASSERT_TRUE(Shown(2));
    EXPECT_EQ(std::string(1, char(Piece(2)->numberBlock)), before.at(SlotKey(SavedGameKeys::kPieceShape, 2)));
    EndApp();

    const QuellixProcess large = QuellixProcess::Run("--headless --autoplay 1 --bot random --seed 5" + folder);
    EXPECT_EQ(large.exitCode, 0) << large.errors;
    EXPECT_EQ(large.messages(), "");
}

}  // namespace

}  // namespace app
