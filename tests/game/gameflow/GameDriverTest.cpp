#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "game/config/DataManager.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameBoard.h"
#include "game/shell/RankingController.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

namespace {

class GameDriverTest : public GameSceneFixture {
protected:
    static bool IsPiece(char16_t c) { return DataMatrix::PiecesesDic.contains(c); }
    // The tray as dealt: every slot in play with a shape of the catalogue, the colour it shows saved.
    void ExpectFreshTray() const {
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(Shown(n));
            EXPECT_TRUE(IsPiece(Piece(n)->numberBlock));
            EXPECT_EQ(SavedShape(n), std::string(1, char(Piece(n)->numberBlock)));
            EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, n), 1);
            EXPECT_EQ(Saved(SavedGameKeys::kPieceSprite, n), Piece(n)->NumberSPrite);
            EXPECT_EQ(Piece(n)->SpOnepiece, driver->SpriteOnePiece[size_t(Piece(n)->NumberSPrite)]);
        }
    }
    void ExpectNewGame() const {
        EXPECT_FALSE(AnyCellFilled());
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) EXPECT_EQ(Prefs::GetInt(CellKey(r, c)), -1);
        EXPECT_EQ(Prefs::GetString("BoardGame"), GameBoard::EmptyBoardText());
        EXPECT_EQ(Prefs::GetInt("NowScore", -1), 0);
        EXPECT_EQ(driver->BackEnd->GetScore(), 0);
        EXPECT_EQ(driver->Replay, DealMode::kPlaying);
        ExpectFreshTray();
    }
};

TEST_F(GameDriverTest, FirstRunDealsBehindTheHomePanelAndPlayDealsNothingMore) {
    Open();
    EXPECT_EQ(Prefs::GetInt("firstTimePlay"), 1);
    EXPECT_EQ(Prefs::GetInt("GameOver", -1), 0);
    EXPECT_EQ(driver->Replay, DealMode::kFirstDeal);
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(Shown(n));
    ASSERT_TRUE(AwaitDeal());
    ExpectFreshTray();
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    const std::u16string dealt{Piece(0)->numberBlock, Piece(1)->numberBlock, Piece(2)->numberBlock};

    Play();
    EXPECT_FALSE(Outstanding());
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    EXPECT_EQ(dealt, (std::u16string{Piece(0)->numberBlock, Piece(1)->numberBlock, Piece(2)->numberBlock}));
    ExpectFreshTray();
}

// Opening the game scene runs the start-up sequence: the remote configuration named by the setting
// "remote_config_url" is fetched and overwrites the settings, with nothing else asked of the player.
TEST_F(GameDriverTest, OpeningTheSceneBringsTheRemoteConfigurationIntoTheSettings) {
    const std::filesystem::path document = dataDir / "remote.json";
    std::ofstream(document) << R"({"DelayAd": 7, "DelayFullBanner": 45, "ShowAd": 1, "show_item": 0, "ShowCross": 0})";
    Prefs::SetString("remote_config_url", "file://" + document.string());
    ASSERT_NE(DataManager::DelayAd(), 7.0f);
    Open();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (DataManager::DelayAd() != 7.0f && std::chrono::steady_clock::now() < end) {
        backend->AdvanceFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(DataManager::DelayAd(), 7.0f);
    EXPECT_EQ(DataManager::DelayFullBanner(), 45.0f);
    EXPECT_EQ(DataManager::ShowAd(), 1);
}

TEST_F(GameDriverTest, RestoredTrayWithNoFittingPieceBecomesANewGameWithoutThePanel) {
    SaveGame({{1, 0, "o"}, {1, 1, "O"}, {1, 2, "H"}}, 77, 300);
    SaveCheckerboard();
    Open();
    EXPECT_TRUE(EngineFilled(0, 0));
    EXPECT_EQ(driver->BackEnd->GetScore(), 77);
    PressPlay();
    EXPECT_EQ(driver->Replay, DealMode::kNewGame);
    EXPECT_FALSE(BlockerTakesHits());
    ASSERT_TRUE(AwaitDeal());
    ExpectNewGame();
    EXPECT_EQ(Prefs::GetInt("BestScore"), 300);
    backend->AdvanceSeconds(2.5f);
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
    EXPECT_FALSE(BlockerTakesHits());
    EXPECT_EQ(Prefs::GetInt("GameOver", -1), 0);
}

TEST_F(GameDriverTest, RestoredTrayWithOneFittingPieceFadesTheOthersAndPlays) {
    SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}});
    SaveCheckerboard();
    Open();
    Play();
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    EXPECT_FALSE(Outstanding());
    EXPECT_TRUE(Piece(1)->canPut);
    EXPECT_FALSE(Piece(0)->canPut);
    EXPECT_FALSE(Piece(2)->canPut);
    backend->AdvanceSeconds(0.1f);  // the fade takes 0.4 s
    for (SceneObject* cell : Piece(0)->listOnePiece) EXPECT_FLOAT_EQ(cell->GetComponent<Image>()->color.a, 0.3f);
    for (SceneObject* cell : Piece(1)->listOnePiece) EXPECT_FLOAT_EQ(cell->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_EQ(Piece(1)->SpOnepiece, driver->SpriteOnePiece[3]);  // the saved colours stand
}

// Columns 3 and 4 full but for their two top cells; a square there clears both and no row.
TEST_F(GameDriverTest, TwoClearedColumnsPutTheScoreTextOnTheMiddleRowOfTheFirst) {
    SaveGame({{1, 0, "o"}, {1, 1, "."}, {1, 2, "."}}, 10);
    for (int r = 2; r < 10; ++r) {
        SaveCell(r, 3, 2);
        SaveCell(r, 4, 2);
    }
    Open();
    Play();
    DropOn(0, 0, 3);
    EXPECT_EQ(driver->PositionEatText(), Vector2(5.0f, 3.0f));
    EXPECT_EQ(driver->vt2PosTextEat, Vector2(5.0f, 3.0f));
    EXPECT_TRUE(driver->sim.GetRows().empty());
    EXPECT_EQ(driver->sim.GetColumns().size(), 2);
    // 10 + 4 cells + a bonus of two lines on a board of 10.
    EXPECT_EQ(Prefs::GetInt("NowScore"), 10 + 4 + 10 * 3);
    EXPECT_EQ(driver->BackEnd->GetScore(), 44);
    for (int r = 0; r < 10; ++r) {
        EXPECT_FALSE(EngineFilled(r, 3));
        EXPECT_FALSE(Cell(r, 4)->IsBlock);
    }
    const Text* text = board->tx_ScoreEat.get();
    EXPECT_EQ(text->text, "+34");
    EXPECT_GT(text->gameObject()->position().y, CellCentre(5, 3).y);  // rising from that cell
    EXPECT_FLOAT_EQ(text->gameObject()->position().x, CellCentre(5, 3).x);
    EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 0), 0);
    EXPECT_EQ(Saved(SavedGameKeys::kPieceSprite, 0), -1);
    // A placement the engine refuses clears nothing: no score text from the clear before it.
    driver->CheckEat(Piece(1), -1, 0);
    EXPECT_EQ(driver->PositionEatText(), Vector2(-1.0f, -1.0f));
}

TEST_F(GameDriverTest, EnginePlaysThePutSoundOnlyWhenThePlacementClearsNothing) {
    SaveGame({{1, 0, "."}, {1, 1, "."}, {1, 2, "."}});
    for (int c = 1; c < 10; ++c) SaveCell(7, c, 0);
    Open();
    Play();
    SoundController* sound = SoundController::SoundControlerIns.get();
    AudioSource* source = sound->GetComponent<AudioSource>();
    struct Case {
        int r, c;
        bool clears;
    };
    for (const Case k : {Case{2, 2, false}, Case{7, 0, true}}) {
        SCOPED_TRACE(k.clears);
        source->Stop();
        ASSERT_FALSE(source->isPlaying());
        driver->CheckEat(Piece(0), k.r, k.c);
        EXPECT_EQ(!driver->sim.GetRows().empty(), k.clears);
        EXPECT_EQ(source->isPlaying(), !k.clears);
    }
}

TEST_F(GameDriverTest, TheThirdPlacedPieceHandsBackItsCellsAndTheNextTrayIsTestedOnDelivery) {
    SaveGame({{1, 0, "."}, {1, 1, "-"}, {1, 2, "i"}});
    Open();
    Play();
    PieceManager* pool = PieceManager::PiceManagerIns.get();
    DropOn(0, 1, 1);
    DropOn(1, 3, 3);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(pool->ListOnePiceUsed.size(), 1u + 2u + 2u);  // placed pieces keep theirs until the tray is empty
    EXPECT_FALSE(Outstanding());
    // Up to the frame in which the slot is marked placed, and no further: the worker's pieces are dealt
    // at a fixed step, and that frame's fixed steps ran before the request, so none can have come yet
    // however soon the worker delivers.
    DropOn(2, 5, 5, false);
    ASSERT_TRUE(AdvanceUntil([this] { return Outstanding(); }));
    EXPECT_TRUE(pool->ListOnePiceUsed.empty());
    EXPECT_FALSE(driver->CheckGameOver());  // no piece shown
    EXPECT_EQ(driver->Replay, DealMode::kNextDeal);
    // The board fills up before the next tray arrives: the tray is tested when it is dealt.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) driver->UpdateBacken(r, c, false);
    ASSERT_TRUE(AwaitDeal());
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(Shown(n));
        EXPECT_FALSE(Piece(n)->canPut);
    }
    EXPECT_EQ(Prefs::GetInt("GameOver"), 1);
    EXPECT_TRUE(BlockerTakesHits());
}

// A deal that replaces the tray (change blocks, a new game from the pause panel) is on its way: the
// pieces on show must not be played meanwhile, so a drag begun then is ignored to its end.
TEST_F(GameDriverTest, NoDragWhileADealThatReplacesTheTrayIsOnItsWay) {
    for (const int mode : {DealMode::kChangeBlocks, DealMode::kNewGame}) {
        SCOPED_TRACE(mode);
        Prefs::DeleteAll();
        SaveGame({{1, 0, "."}, {1, 1, "."}, {1, 2, "."}});
        Restart();
        Play();
        PieceController* piece = Piece(0);
        const Vector2 over(CellCentre(2, 2).x + piece->posCenterPiece.x, CellCentre(2, 2).y - 170.0f);
        backend->PointerDown(static_cast<Vector2>(piece->PositionStartPiece));
        backend->PointerMove(over);  // the drag begins in the next frame, before its fixed step deals
        driver->GameCtr(mode);
        EXPECT_FALSE(driver->AcceptsDrag());
        backend->AdvanceFrame();
        backend->PointerMove(over);
        backend->AdvanceFrame();
        backend->PointerUp(over);
        backend->AdvanceFrame();
        ASSERT_TRUE(AwaitDeal());
        EXPECT_TRUE(driver->AcceptsDrag());
        EXPECT_FALSE(Cell(2, 2)->IsBlock);
        EXPECT_FALSE(EngineFilled(2, 2));
        EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 0), 1);
        EXPECT_TRUE(Shown(0));
        backend->AdvanceSeconds(0.35f);
        DropOn(0, 2, 2);  // once dealt, the new piece plays
        EXPECT_TRUE(Cell(2, 2)->IsBlock);
        EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 0), 0);
    }
}

// A new game on the 8 x 8 board gives the engine the board a fresh one starts with: the cells around
// the playing area stay filled, so the piece generation never counts them as room.
TEST_F(GameDriverTest, NewGameOnTheSmallBoardKeepsTheCellsOutsideItFilled) {
    const Backend fresh(8);
    const GameBrixoCore::GameBoard& start = fresh.gameBoardManager.GetGameBoard();
    struct Case {
        const char* name;
        bool lostBefore;  // Play after a lost game, or a replay
    };
    for (const Case k : {Case{"play after a lost game", true}, Case{"replay", false}}) {
        SCOPED_TRACE(k.name);
        Prefs::DeleteAll();
        SaveGame({{1, 0, "o"}, {1, 1, "o"}, {1, 2, "o"}}, 90);
        SaveCell(7, 7, 1);
        SaveCell(0, 3, 1);
        Prefs::SetInt("GameOver", k.lostBefore ? 1 : 0);
        Restart(8);
        ASSERT_TRUE(EngineFilled(7, 7));
        if (k.lostBefore) {
            PressPlay();
        } else {
            Play();
            driver->GameCtr(DealMode::kNewGame);
        }
        ASSERT_TRUE(AwaitDeal());
        const GameBrixoCore::GameBoard& now = driver->BackEnd->gameBoardManager.GetGameBoard();
        EXPECT_EQ(now.f1, start.f1);
        EXPECT_EQ(now.f2, start.f2);
        EXPECT_TRUE(EngineFilled(0, 8));
        EXPECT_TRUE(EngineFilled(9, 9));
        EXPECT_FALSE(EngineFilled(7, 7));
        EXPECT_EQ(now.score, 0);
        EXPECT_EQ(Prefs::GetInt("NowScore", -1), 0);
    }
}

class GameOverTest : public GameDriverTest {};

TEST_F(GameOverTest, NothingFitsBlocksInputTintsTheBoardThenShowsThePanel) {
    LoseAGame();
    EXPECT_EQ(Prefs::GetInt("GameOver"), 1);
    EXPECT_TRUE(BlockerTakesHits());
    EXPECT_EQ(EventSystem::Raycast(CellCentre(4, 5)), driver->pnRaycast.get());
    EXPECT_EQ(EventSystem::Raycast(static_cast<Vector2>(Piece(0)->PositionStartPiece)), driver->pnRaycast.get());
    OneSquare* filled = Cell(0, 0);
    ASSERT_TRUE(filled->IsBlock);
    backend->AdvanceSeconds(float(lostAt + 0.48 - Time::timeAsDouble));
    EXPECT_EQ(filled->image->color, Color::white);
    backend->AdvanceSeconds(0.2f);
    EXPECT_NE(filled->image->color, Color::white);  // fading to the game-over tint
    backend->AdvanceSeconds(float(lostAt + 1.98 - Time::timeAsDouble));
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
    backend->AdvanceSeconds(0.04f);
    EXPECT_TRUE(driver->GameOverPanel->activeSelf());
    EXPECT_EQ(gameOver->textHScore->text, "H-Score: 200");
    EXPECT_FALSE(gameOver->buttons->activeSelf());
    backend->AdvanceSeconds(1.5f);  // 150 points at 100 a second
    EXPECT_EQ(gameOver->textScore->text, "Score: 150");
    EXPECT_TRUE(gameOver->buttons->activeSelf());
}

TEST_F(GameOverTest, ReplayClearsTheFlagDealsANewGameThenHidesThePanel) {
    LoseAGame();
    backend->AdvanceSeconds(4.0f);
    Tap("GameOverPanel/PnGameOver/Buttons/ReplayButton");
    EXPECT_EQ(Prefs::GetInt("GameOver", -1), 0);
    const double tapped = Time::timeAsDouble;
    EXPECT_FALSE(Outstanding());  // 0.1 s later
    ASSERT_TRUE(AdvanceUntil([this] { return driver->Replay == DealMode::kNewGame; }));
    EXPECT_NEAR(Time::timeAsDouble - tapped, 0.1, 0.02);
    EXPECT_FALSE(driver->AcceptsDrag());
    ASSERT_TRUE(AwaitDeal());
    ExpectNewGame();
    EXPECT_TRUE(driver->GameOverPanel->activeSelf());
    backend->AdvanceSeconds(float(tapped + 1.15 - Time::timeAsDouble));
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
    EXPECT_FALSE(BlockerTakesHits());
    // Left and opened again: the new game is restored, not replaced.
    DropOn(0, 4, 4);
    Restart();
    Play();
    EXPECT_TRUE(Cell(4, 4)->IsBlock);
    EXPECT_FALSE(Shown(0));
}

TEST_F(GameOverTest, ContinueReturnsToTheLostBoardAndDealsNothing) {
    LoseAGame();
    backend->AdvanceSeconds(4.0f);
    Tap("GameOverPanel/PnGameOver/Buttons/ContinueButton");
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
    EXPECT_FALSE(BlockerTakesHits());
    EXPECT_EQ(Prefs::GetInt("GameOver", -1), 0);
    EXPECT_TRUE(PieceManager::PiceManagerIns->ListOnePiceUsed.empty());
    EXPECT_FALSE(Outstanding());
    EXPECT_TRUE(Cell(0, 0)->IsBlock);
    EXPECT_EQ(Prefs::GetInt("NowScore"), 150);
    EXPECT_EQ(Saved(SavedGameKeys::kPieceActive, 0), 1);
    // Opened again: the saved tray still fits nowhere, so a new game replaces it quietly.
    Restart();
    Play();
    ASSERT_TRUE(AwaitDeal());
    ExpectNewGame();
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
}

TEST_F(GameOverTest, HomeDealsANewGameBehindTheHomePanel) {
    LoseAGame();
    backend->AdvanceSeconds(4.0f);
    Tap("GameOverPanel/PnGameOver/Buttons/HomeButton");
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
    EXPECT_FALSE(BlockerTakesHits());
    EXPECT_EQ(Prefs::GetInt("GameOver", -1), 0);
    EXPECT_TRUE(HomeShows());
    backend->AdvanceSeconds(0.95f);
    EXPECT_GT(home->btPlay->localScale.x, 1.1f);  // its buttons pop in again
    ASSERT_TRUE(AwaitDeal());
    ExpectNewGame();
    PressPlay();  // the new game is played as dealt
    EXPECT_FALSE(Outstanding());
    ExpectNewGame();
}

TEST_F(GameOverTest, TheLostGameIsRankedOnce) {
    LoseAGame(150);
    backend->AdvanceSeconds(5.0f);
    EXPECT_EQ(RankingController::Read(), (std::vector<RankingController::Entry>{{150, RankingController::Today()}}));
}

// The app left during the sequence may be closed there: the game is ranked then, and not again when
// the panel shows on its return.
TEST_F(GameOverTest, AGameLeftDuringTheSequenceIsRankedOnce) {
    LoseAGame(150);
    Runtime::Pause(true);
    backend->AdvanceFrame();
    EXPECT_EQ(RankingController::Read(), (std::vector<RankingController::Entry>{{150, RankingController::Today()}}));
    Runtime::Pause(false);
    backend->AdvanceSeconds(5.0f);
    EXPECT_TRUE(driver->GameOverPanel->activeSelf());
    EXPECT_EQ(RankingController::Read(), (std::vector<RankingController::Entry>{{150, RankingController::Today()}}));
}

// Continued after its loss, a game that is lost again is still one game: its one entry takes the later
// score, also when the app was closed and opened again between the two losses. The next game's loss is
// an entry of its own.
TEST_F(GameOverTest, AGameContinuedAndLostAgainIsOneRankingEntry) {
    const std::string today = RankingController::Today();
    const auto ranking = [] { return Prefs::GetString(RankingController::kKey, ""); };
    const auto lostAndShown = [this] {
        return AdvanceUntil([] { return Prefs::GetInt("GameOver") == 1; }) &&
               AdvanceUntil([this] { return gameOver->buttons->activeInHierarchy(); }, 5.0f);
    };
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "the app closed between the losses" : "one run");
        EndApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartApp();
        LoseAGame(150);
        ASSERT_TRUE(lostAndShown());
        ASSERT_EQ(ranking(), "150@" + today);
        Tap("GameOverPanel/PnGameOver/Buttons/ContinueButton");
        // The change-blocks item deals a single cell, which fits, beside a square, which does not.
        driver->GameCtr(DealMode::kChangeBlocks);
        ASSERT_TRUE(driver->BackEnd->WaitIdle(std::chrono::seconds(10)));
        driver->BackEnd->patternsChar = GameController::PieceChars{u'.', u'.', u'O'};
        backend->AdvanceSeconds(0.5f);
        ASSERT_TRUE(Shown(0));
        if (reopened) {
            Restart();
            Play();
        }
        DropOn(0, 0, 3, false);
        ASSERT_TRUE(lostAndShown());
        EXPECT_EQ(Prefs::GetInt("NowScore"), 151);
        EXPECT_EQ(ranking(), "151@" + today);

        Tap("GameOverPanel/PnGameOver/Buttons/ReplayButton");
        ASSERT_TRUE(AdvanceUntil([this] { return driver->Replay == DealMode::kNewGame; }));
        ASSERT_TRUE(AwaitDeal());
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}}, 150, 200);
        SaveCheckerboard();
        Restart();
        Play();
        DropOn(1, 0, 1, false);
        ASSERT_TRUE(lostAndShown());
        EXPECT_EQ(ranking(), "151@" + today + ";151@" + today);
    }
}

TEST_F(GameOverTest, OpeningTheAppAgainOnThePanelStartsANewGameAtPlay) {
    LoseAGame();
    backend->AdvanceSeconds(3.0f);
    Restart();
    EXPECT_TRUE(Cell(0, 0)->IsBlock);  // the lost board, until Play
    EXPECT_EQ(driver->Replay, DealMode::kRestorePending);
    PressPlay();
    EXPECT_EQ(Prefs::GetInt("GameOver", -1), 0);
    EXPECT_EQ(driver->Replay, DealMode::kFirstDeal);
    ASSERT_TRUE(AwaitDeal());
    ExpectNewGame();
    backend->AdvanceSeconds(2.5f);
    EXPECT_FALSE(driver->GameOverPanel->activeSelf());
}

}  // namespace

}  // namespace game
