#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/ItemBoom.h"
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
    void AwaitGameOverButtons() {
        ASSERT_TRUE(AdvanceUntil([this] { return gameOver->buttons->activeInHierarchy(); }, 5.0f));
    }
    void TapOnGameOver(const std::string& button) { Tap("GameOverPanel/PnGameOver/Buttons/" + button); }
    // The slot's piece shows with every cell it is drawn with.
    bool Drawn(int slot) const {
        const PieceController* piece = Piece(slot);
        if (!Shown(slot) || piece->listOnePiece.empty()) return false;
        return std::all_of(piece->listOnePiece.begin(), piece->listOnePiece.end(), [piece](const SceneObject* cell) {
            return cell->parent() == piece->gameObject() && cell->activeInHierarchy();
        });
    }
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

// From the game-over test to the choice made on its panel the lost game holds the screen: leaving the
// app at any moment of the 2 s before the panel opens no pause panel over it. Once Continue is chosen
// play goes on, and leaving the app pauses it again.
TEST_F(PanelsTest, LeavingTheAppWhileTheGameIsBeingLostOpensNoPause) {
    for (const double after : {0.1, 1.0, 1.95}) {  // seconds after the game-over test
        SCOPED_TRACE(after);
        EndApp();
        StartApp();
        LoseAGame();
        backend->AdvanceSeconds(float(lostAt + after - Time::timeAsDouble));
        ASSERT_FALSE(driver->GameOverPanel->activeSelf());
        Runtime::Pause(true);
        EXPECT_FALSE(PauseShows());
        Runtime::Pause(false);
        AwaitGameOverButtons();
        EXPECT_FALSE(PauseShows());
        TapOnGameOver("ContinueButton");
        Runtime::Pause(true);
        EXPECT_TRUE(PauseShows());
        Runtime::Pause(false);
    }
}

// A pause panel opened while the next deal was on the way gives way when that deal is lost: the lost
// game's own panel says what comes next.
TEST_F(PanelsTest, APausePanelGivesWayToAGameLostOnTheDealThatCameBehindIt) {
    SaveGame({{1, 0, "."}, {0, -1, "."}, {0, -1, "."}});
    SaveCheckerboard();
    Open();
    Play();
    // The deal the last piece asks for is held back until the pause panel is open.
    GameController::afterRequest = [this](const Backend&) {
        ASSERT_TRUE(driver->BackEnd->WaitIdle(std::chrono::seconds(10)));
        driver->BackEnd->Complete3pieces = false;
    };
    DropOn(0, 0, 1);
    Tap("PauseButton");
    ASSERT_TRUE(PauseShows());
    driver->BackEnd->patternsChar = GameController::PieceChars{u'O', u'O', u'O'};  // squares fit nowhere
    driver->BackEnd->Complete3pieces = true;
    ASSERT_TRUE(AdvanceUntil([] { return Prefs::GetInt("GameOver") == 1; }));
    EXPECT_FALSE(PauseShows());
    AwaitGameOverButtons();
    TapOnGameOver("ContinueButton");
    Tap("PauseButton");
    EXPECT_TRUE(PauseShows());
}

// Replay chosen, the game-over panel stays while the new game comes in, but its buttons have had their
// answer: none of them undoes the new game, hands its tray back or asks for another.
TEST_F(PanelsTest, AfterReplayTheGameOverPanelsButtonsAnswerNoMore) {
    int requests = 0;  // to the worker, from the Replay on
    for (const char* button : {"ContinueButton", "HomeButton", "ReplayButton"}) {
        SCOPED_TRACE(button);
        EndApp();
        StartApp();
        LoseAGame();
        AwaitGameOverButtons();
        requests = 0;
        GameController::afterRequest = [&requests](const Backend&) { ++requests; };
        TapOnGameOver("ReplayButton");
        const double tapped = Time::timeAsDouble;
        ASSERT_TRUE(AdvanceUntil([this] { return driver->Replay == DealMode::kNewGame; }));
        ASSERT_TRUE(AwaitDeal());
        TapOnGameOver(button);
        backend->AdvanceSeconds(0.2f);
        EXPECT_EQ(requests, 1);
        EXPECT_FALSE(HomeShows());
        EXPECT_TRUE(driver->GameOverPanel->activeSelf());
        backend->AdvanceSeconds(float(tapped + 1.15 - Time::timeAsDouble));
        EXPECT_FALSE(driver->GameOverPanel->activeSelf());
        EXPECT_FALSE(BlockerTakesHits());
        EXPECT_EQ(driver->Replay, DealMode::kPlaying);
        for (int n = 0; n < 3; ++n) EXPECT_TRUE(Drawn(n)) << n;
    }
}

// Continue leaves the lost board grey under an empty-looking tray; once play goes on (the change-blocks
// item deals new pieces) the board shows its own colours again.
TEST_F(PanelsTest, AfterContinueTheBoardShowsItsColoursAgainOncePlayGoesOn) {
    LoseAGame();
    AwaitGameOverButtons();
    TapOnGameOver("ContinueButton");
    backend->AdvanceSeconds(0.5f);
    ASSERT_TRUE(Cell(0, 0)->IsBlock);
    EXPECT_NE(Cell(0, 0)->image->color, Color::white);  // the lost board, as it was
    driver->GameCtr(DealMode::kChangeBlocks);  // the change-blocks item
    ASSERT_TRUE(AwaitDeal());
    int filled = 0;
    std::vector<std::pair<int, int>> grey;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            if (!Cell(r, c)->IsBlock) continue;
            ++filled;
            if (Cell(r, c)->image->color != Color::white) grey.emplace_back(r, c);
        }
    EXPECT_EQ(filled, 51);  // the checkerboard and the single cell placed
    EXPECT_EQ(grey, (std::vector<std::pair<int, int>>{}));
}

// Continue leaves the lost tray looking empty. The bomb then clears its cross and makes room for the
// square: play goes on with the lost game's pieces drawn again (the square, which fits, in full) and
// the board in its colours, not with pieces that can be dragged but not seen.
TEST_F(PanelsTest, TheBombAfterContinueBringsTheTrayBackOnceAPieceFitsAgain) {
    LoseAGame();
    AwaitGameOverButtons();
    TapOnGameOver("ContinueButton");
    backend->AdvanceSeconds(0.5f);
    ASSERT_FALSE(Drawn(0));
    SceneObject* bomb = SceneManager::GetActiveScene().Find("ItemBar/Bomb");
    ASSERT_NE(bomb, nullptr);
    bomb->GetComponent<ItemBoom>()->OnBoom();  // its video watched to the end
    backend->AdvanceSeconds(1.5f);  // the fuse burns 1 s, then the fade settles
    ASSERT_FALSE(Cell(3, 3)->IsBlock);
    ASSERT_TRUE(driver->CheckCanPutPiece(u'O'));
    EXPECT_TRUE(Drawn(0));
    EXPECT_TRUE(Drawn(2));
    EXPECT_FALSE(Shown(1));  // the single cell placed before the loss
    EXPECT_EQ(Cell(0, 0)->image->color, Color::white);
    for (const SceneObject* cell : Piece(0)->listOnePiece) EXPECT_FLOAT_EQ(cell->GetComponent<Image>()->color.a, 1.0f);
}

// A change-blocks deal that lands while the game-over panel is up (its video was asked for as the last
// piece went down) may deal pieces that fit: the panel's choice stands, and Continue then plays on with
// that tray in sight rather than an empty-looking one.
TEST_F(PanelsTest, ContinueAfterAChangeBlocksDealThatFitsPlaysOnWithTheTrayInSight) {
    GameController::pieceSeed = 7;
    SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "O"}}, 149, 200);
    // A filled cell in every 3 x 3 square: the single cell fits, the squares nowhere.
    for (int r = 2; r < 10; r += 3)
        for (int c = 2; c < 10; c += 3) SaveCell(r, c, 1);
    Open();
    Play();
    DropOn(1, 0, 0, false);
    ASSERT_TRUE(AdvanceUntil([] { return Prefs::GetInt("GameOver") == 1; }));
    AwaitGameOverButtons();
    driver->GameCtr(DealMode::kChangeBlocks);
    ASSERT_TRUE(AwaitDeal());
    ASSERT_TRUE(driver->CheckCanPutPiece(Piece(0)->numberBlock) || driver->CheckCanPutPiece(Piece(2)->numberBlock));
    ASSERT_TRUE(driver->GameOverPanel->activeSelf());
    TapOnGameOver("ContinueButton");
    backend->AdvanceSeconds(0.5f);
    EXPECT_TRUE(Drawn(0));
    EXPECT_TRUE(Drawn(2));
    EXPECT_FALSE(Shown(1));  // the single cell placed before the loss
    EXPECT_EQ(Cell(2, 2)->image->color, Color::white);  // the board in its colours again
}

// The home panel up while a game is being lost behind it (the last deal landed after the pause's Home):
// its Play leaves the lost game to its panel, which comes up over the lost board, not over a new game.
TEST_F(PanelsTest, PlayOnTheHomePanelWhileTheGameIsBeingLostLeavesItToItsPanel) {
    LoseAGame();
    home->gameObject()->SetActive(true);
    home->StartHome();
    PressPlay();
    backend->AdvanceSeconds(float(lostAt + 3.0 - Time::timeAsDouble));
    EXPECT_TRUE(driver->GameOverPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt("GameOver"), 1);
    EXPECT_TRUE(Cell(0, 0)->IsBlock);  // the lost board
    EXPECT_EQ(Prefs::GetInt("NowScore"), 150);
}

// The home panel brought back by the pause's Home runs its own appearance, which stops when it is
// hidden: shown a second time, Play first pulses 10 s after that showing, and not earlier, as the
// pulse of the first showing would make it.
TEST_F(PanelsTest, HomeShownAgainFromThePausePulsesPlayOnlyFromItsLatestShowing) {
    Open();
    Play();
    Tap("PauseButton");
    Tap("PausePanel/PnPause/HomeButton");
    backend->AdvanceSeconds(3.0f);
    PressPlay();
    backend->AdvanceSeconds(2.0f);
    Tap("PauseButton");
    Tap("PausePanel/PnPause/HomeButton");
    const double shown = Time::timeAsDouble;
    backend->AdvanceSeconds(1.5f);  // popped in
    float most = 0.0f;
    while (Time::timeAsDouble < shown + 9.9) {
        backend->AdvanceFrame();
        most = std::max(most, home->btPlay->localScale.x);
    }
    EXPECT_EQ(most, 1.0f);
    ASSERT_TRUE(AdvanceUntil([this] { return home->btPlay->localScale.x >= 1.1f - 1e-5f; }));
    EXPECT_NEAR(Time::timeAsDouble - shown, 10.25, 0.1);
}

// The lost game's pieces were faded (none fitted); the new game's pieces, all of which fit on its empty
// board, show in full from their deal on, not brightening out of the old fade.
TEST_F(PanelsTest, ReplayDealsPiecesInFullNotOutOfTheLostGamesFade) {
    LoseAGame();
    AwaitGameOverButtons();
    TapOnGameOver("ReplayButton");
    ASSERT_TRUE(AdvanceUntil([this] { return driver->Replay == DealMode::kNewGame; }));
    ASSERT_TRUE(AwaitDeal());
    int framesSeen = 0;
    for (float t = 0.0f; t < 1.5f; t += platform::HeadlessBackend::kFrameTime) {
        backend->AdvanceFrame();
        for (int n = 0; n < 3; ++n) {
            if (!Shown(n)) continue;
            ++framesSeen;
            for (const SceneObject* cell : Piece(n)->listOnePiece)
                ASSERT_FLOAT_EQ(cell->GetComponent<Image>()->color.a, 1.0f) << "slot " << n << " at " << t << " s";
        }
    }
    EXPECT_GT(framesSeen, 0);
}

}  // namespace

}  // namespace game
