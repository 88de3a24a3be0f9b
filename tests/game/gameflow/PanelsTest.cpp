#include <climits>
#include <cmath>
#include <string>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/DealMode.h"
#include "platform/scene/Time.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

class PanelsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        SaveGame({{1, 0, "o"}, {1, 1, "I"}, {1, 2, "-"}}, 0, 0);
        SaveCell(6, 6, 2);
    }
    bool PauseShows() const { return pause->PausePanel->activeSelf(); }
};

// The count-up runs on the real clock: here the game clock moves a tenth as fast.
TEST_F(PanelsTest, GameOverPanelCountsTheScoreUpInRealTimeThenShowsItsButtons) {
    struct Case {
        int32_t score;
        int32_t speed;
        float seconds;  // of real time
    };
    const Case cases[] = {{0, 100, 0.0f}, {150, 100, 1.5f}, {201, 100, 2.01f}, {1000, 500, 2.0f}};
    Open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.score);
        Prefs::SetInt("NowScore", k.score);
        Prefs::SetInt("BestScore", k.score + 7);
        driver->GameOverPanel->SetActive(true);
        EXPECT_EQ(gameOver->speedScore, k.speed);
        EXPECT_EQ(gameOver->textHScore->text, "H-Score: " + std::to_string(k.score + 7));
        EXPECT_FALSE(gameOver->buttons->activeSelf());
        const double gameStart = Time::timeAsDouble;
        const int frames = int(std::lround(k.seconds / 0.01f));
        for (int f = 0; f < frames - 2; ++f) Runtime::Frame(0.001f, 0.01f);
        if (k.score > 0) {
            EXPECT_NE(gameOver->textScore->text, "Score: " + std::to_string(k.score));
            EXPECT_FALSE(gameOver->buttons->activeSelf());
        }
        for (int f = 0; f < 4; ++f) Runtime::Frame(0.001f, 0.01f);
        EXPECT_EQ(gameOver->textScore->text, "Score: " + std::to_string(k.score));
        EXPECT_TRUE(gameOver->buttons->activeSelf());
        EXPECT_LT(Time::timeAsDouble - gameStart, 0.25);
        driver->GameOverPanel->SetActive(false);
    }
}

// The home panel's best score and the game-over panel's two scores are the ones the score keeping
// shows in the game: a stored score above the engine's bound reads as the bound, and a store without
// the first-start flag starts from 0 everywhere.
TEST_F(PanelsTest, EveryPanelShowsTheScoresTheGameKeeps) {
    const struct {
        int32_t stored;
        bool firstStart;
        const char* shown;
    } cases[] = {{1234, false, "1234"}, {INT32_MAX, false, "1000000000"}, {1557, true, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt("NowScore", c.stored);
        Prefs::SetInt("BestScore", c.stored);
        if (c.firstStart) Prefs::DeleteKey("TheFirstTimeScore");
        Restart();
        ScoreManager* keeper = ScoreManager::ScoreManagerIns.get();
        ASSERT_EQ(keeper->BestTx->text, c.shown);
        const Text* homeBest =
            ShellPanels::FindNamed(SceneManager::GetActiveScene(), "BestScore")->GetComponent<Text>();
        EXPECT_EQ(homeBest->text, std::string("Best score: ") + c.shown);
        driver->GameOverPanel->SetActive(true);
        backend->AdvanceSeconds(2.5f);  // the count-up takes at most 2 s
        EXPECT_EQ(gameOver->textScore->text, std::string("Score: ") + c.shown);
        EXPECT_EQ(gameOver->textHScore->text, std::string("H-Score: ") + c.shown);
    }
}

TEST_F(PanelsTest, TheAppGoingToTheBackgroundDuringPlayOpensThePause) {
    Open();
    Play();
    Runtime::Pause(true);
    EXPECT_TRUE(PauseShows());
    Runtime::Pause(false);
    EXPECT_TRUE(PauseShows());
    Tap("PausePanel/PnPause/ContinueButton");
    EXPECT_FALSE(PauseShows());
    Tap("PauseButton");
    EXPECT_TRUE(PauseShows());
    EXPECT_FALSE(Outstanding());
}

TEST_F(PanelsTest, NoPauseOverTheHomeOrGameOverPanelOrWhileAnItemVideoRuns) {
    Open();
    Runtime::Pause(true);
    EXPECT_FALSE(PauseShows());
    Runtime::Pause(false);
    Play();
    Context::isUsingItem = true;  // the item's rewarded video takes the app to the background
    Runtime::Pause(true);
    EXPECT_FALSE(PauseShows());
    EXPECT_FALSE(Context::isUsingItem);
    Runtime::Pause(false);
    EXPECT_FALSE(PauseShows());

    driver->GameOverPanel->SetActive(true);
    Runtime::Pause(true);
    EXPECT_FALSE(PauseShows());
    Runtime::Pause(false);
    EXPECT_FALSE(PauseShows());
}

// As a player does it: Play is tapped once it has popped in, and a piece of the saved tray is dragged.
TEST_F(PanelsTest, PlayTappedOnTheHomePanelRestoresTheSavedTrayToPlayWith) {
    Open();
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(Shown(n));
    ASSERT_TRUE(AdvanceUntil([this] { return home->btPlay->localScale.x == 1.0f; }, 2.0f));
    backend->Tap(static_cast<Vector2>(home->btPlay->position()));
    backend->AdvanceSeconds(0.35f);
    EXPECT_FALSE(HomeShows());
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    EXPECT_EQ(Piece(1)->numberBlock, u'I');
    DropOn(0, 0, 0);
    EXPECT_TRUE(Cell(0, 0)->IsBlock);
    EXPECT_TRUE(EngineFilled(1, 1));
    EXPECT_FALSE(Shown(0));
}

TEST_F(PanelsTest, PauseReplayDealsANewGame) {
    Open();
    Play();
    Tap("PauseButton");
    Tap("PausePanel/PnPause/ReplayButton");
    EXPECT_FALSE(PauseShows());
    ASSERT_TRUE(AwaitDeal());
    EXPECT_FALSE(Cell(6, 6)->IsBlock);
    EXPECT_FALSE(EngineFilled(6, 6));
    EXPECT_EQ(Prefs::GetInt(CellKey(6, 6)), -1);
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(Shown(n));
}

// The game is left as it is behind the home panel; Play there replays only the board's intro.
TEST_F(PanelsTest, PauseHomeLeavesTheGameAndComingBackReplaysTheBoardIntro) {
    Open();
    Play();
    Tap("PauseButton");
    Tap("PausePanel/PnPause/HomeButton");
    EXPECT_FALSE(PauseShows());
    EXPECT_FALSE(Outstanding());
    EXPECT_TRUE(HomeShows());
    backend->AdvanceSeconds(0.95f);
    EXPECT_GT(home->btPlay->localScale.x, 1.1f);  // its buttons pop in again
    PressPlay();
    EXPECT_EQ(Cell(6, 6)->gameObject()->localScale.x, 0.0f);
    backend->AdvanceSeconds(1.0f);
    EXPECT_EQ(Cell(6, 6)->gameObject()->localScale.x, 1.0f);
    EXPECT_TRUE(Cell(6, 6)->IsBlock);
    EXPECT_EQ(Piece(1)->numberBlock, u'I');
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
}

}  // namespace

}  // namespace game
