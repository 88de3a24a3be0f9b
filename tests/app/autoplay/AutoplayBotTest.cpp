#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/autoplay/AutoplayBot.h"
#include "app/scene/GameSceneBuilder.h"
#include "desktop/ads/AdOverlay.h"
#include "game/config/Context.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PauseController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// The bot on the real 8 x 8 game scene, headless, with the store in memory; a test may spoil the scene
// before any frame to see the bot notice.
class AutoplayBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        dataDir =
            std::filesystem::temp_directory_path() / ("quellix-bot-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Application::SetPersistentDataPath(dataDir.string());
        backend = std::make_unique<HeadlessBackend>();
        Random::InitState(1);
        GameController::pieceSeed = 1;
        SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                               [](Scene& scene) { GameSceneBuilder::Build(scene, 8); });
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }

    // The bot's games from the scene's opening; `spoil` runs before every frame. False when the bot was
    // still playing after `frames` frames.
    bool Play(AutoplayBot& bot, const std::function<void()>& spoil, int frames = 20000) {
        SceneManager::LoadScene(GameSceneBuilder::kBuildIndex);
        for (int frame = 0; frame < frames && !bot.finished(); ++frame) {
            const GameController* game = GameController::GameControllerIns.get();
            while (game != nullptr && game->BackEnd && game->BackEnd->IsGenerating()) std::this_thread::yield();
            spoil();
            backend->AdvanceFrame();
        }
        return bot.finished();
    }

    std::filesystem::path dataDir;
    std::unique_ptr<HeadlessBackend> backend;
};

// True once Play has hidden the home panel.
bool Playing() {
    const HomeController* home = FindObjectOfType<HomeController>(true);
    return GameController::GameControllerIns && home != nullptr && !home->gameObject()->activeInHierarchy();
}

// Once a piece has landed.
void ShowGameOver() {
    if (Playing() && GameController::GameControllerIns->BackEnd->GetScore() > 0)
        GameController::GameControllerIns->GameOverPanel->SetActive(true);
}

// A full-screen image that takes the pointer, over everything, once play has begun.
void CoverTheScreen() {
    static bool covered = false;
    if (!Playing()) covered = false;
    if (!Playing() || covered) return;
    covered = true;
    Image* blocker =
        SceneManager::GetActiveScene().CreateObject("Blocker")->AddComponent<Image>(Sprite(), Color::clear);
    blocker->size = Canvas::size();
}

void FillEveryCellOnScreen() {
    if (!Playing()) return;
    SquareController* board = SquareController::SquareControllerIns.get();
    for (int r = 0; r < SquareController::MaxSquare; ++r)
        for (int c = 0; c < SquareController::MaxSquare; ++c) board->MatrixSquare[r][c]->IsBlock = true;
}

// The first cell the engine has filled shows empty.
void EmptyAFilledCellOnScreen() {
    if (!Playing()) return;
    SquareController* board = SquareController::SquareControllerIns.get();
    const auto& engine = GameController::GameControllerIns->BackEnd->gameBoardManager;
    for (int r = 0; r < SquareController::MaxSquare; ++r)
        for (int c = 0; c < SquareController::MaxSquare; ++c)
            if (engine.CheckPosition(r, c) && board->MatrixSquare[r][c]->IsBlock) {
                board->MatrixSquare[r][c]->IsBlock = false;
                return;
            }
}

void ShowAnotherScore() {
    if (Playing() && GameController::GameControllerIns->GameOverPanel->activeInHierarchy())
        Prefs::SetInt(ScoreManager::NOWSCORE, 123456);
}

struct Fault {
    const char* name;
    void (*spoil)();
    const char* says;  // part of the bot's one line
    friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
};

class SceneFault : public AutoplayBotTest, public ::testing::WithParamInterface<Fault> {};

// A scene that does not play as the game should stops the bot with one line saying what went wrong.
TEST_P(SceneFault, StopsTheBotWithOneLineSayingWhat) {
    AutoplayBot::Settings settings;
    settings.bot = AutoplayOptions::Bot::Random;
    settings.seed = 1;
    settings.games = 2;
    settings.patience = 5.0f;
    AutoplayBot bot(backend->eventSystem(), settings, {});
    ASSERT_TRUE(Play(bot, GetParam().spoil));
    EXPECT_NE(bot.failure().find(GetParam().says), std::string::npos) << bot.failure();
    EXPECT_EQ(bot.gamesPlayed(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneFault,
    ::testing::Values(
        Fault{"BlockerOverTheTray", CoverTheScreen, "), where the pointer reaches 'Blocker'"},
        Fault{"BoardRefusesEveryDrop", FillEveryCellOnScreen, "did not land: the piece went back to its slot"},
        Fault{"CellsDisagreeWithTheEngine", EmptyAFilledCellOnScreen, "shows empty but the engine has it filled"},
        Fault{"GameOverWhileAPieceFits", ShowGameOver, "still fits on the board"},
        Fault{"ScoreNotTheEngines", ShowAnotherScore,
              "the game ended showing the score 123456, but the engine counted "}),
    [](const ::testing::TestParamInfo<Fault>& testInfo) { return std::string(testInfo.param.name); });

// An ad that covers the game while the bot plays: the bot closes an interstitial at once, and for a
// rewarded video its seed chooses between waiting for the reward and skipping. Its patience is shorter
// than the video, so the time an ad is up must not count as waiting.
TEST_F(AutoplayBotTest, ClosesEveryAdAndChoosesBySeedWhetherToWaitForAReward) {
    struct Closed {
        double after = -1.0;  // seconds of real time the ad was up
        bool rewardEarned = false;
    };
    const auto playWithAnAd = [this](uint64_t seed, bool rewarded) {
        TearDown();
        SetUp();
        AutoplayBot::Settings settings;
        settings.bot = AutoplayOptions::Bot::Random;
        settings.seed = seed;
        settings.patience = 3.0f;
        AutoplayBot bot(backend->eventSystem(), settings, {});
        Closed closed;
        bool opened = false;
        double openedAt = 0.0;
        // Played until the ad has been closed and then for longer than the bot's patience: a bot that
        // did not get back to the game would have given up by then.
        double until = 60.0;
        const auto openTheAd = [&] {
            if (opened || !Playing()) return;
            opened = true;
            openedAt = Time::realtimeAsDouble;
            Context::isUsingItem = true;  // as an item's video: the game opens no pause panel behind the ad
            desktop::AdOverlay::Open({"AdMob", rewarded, 5.0f}, {}, [&closed, &openedAt, &until](bool earned) {
                closed = {Time::realtimeAsDouble - openedAt, earned};
                until = Time::realtimeAsDouble + 4.0;
            });
        };
        SceneManager::LoadScene(GameSceneBuilder::kBuildIndex);
        while (!bot.finished() && Time::realtimeAsDouble < until) {
            const GameController* game = GameController::GameControllerIns.get();
            while (game != nullptr && game->BackEnd && game->BackEnd->IsGenerating()) std::this_thread::yield();
            openTheAd();
            backend->AdvanceFrame();
        }
        EXPECT_EQ(bot.failure(), "");
        return closed;
    };
    const Closed interstitial = playWithAnAd(1, false);
    EXPECT_GE(interstitial.after, 0.0);
    EXPECT_LT(interstitial.after, 0.2);
    std::vector<bool> earned;
    for (uint64_t seed = 1; seed <= 4; ++seed) {  // seeds that choose both ways
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Closed video = playWithAnAd(seed, true);
        EXPECT_EQ(video.after >= 5.0, video.rewardEarned);
        earned.push_back(video.rewardEarned);
        if (seed == 1) {
            EXPECT_EQ(playWithAnAd(seed, true).rewardEarned, video.rewardEarned);  // the same seed, the same choice
        }
    }
    EXPECT_NE(std::count(earned.begin(), earned.end(), true), 0);
    EXPECT_NE(std::count(earned.begin(), earned.end(), false), 0);
}

// A watched game whose window is minimised now and then: the pause panel covers the board and the item
// bar until the person presses Continue a second later. The bot must wait for that, not try to press
// what the panel covers, close an ad that opens over the panel, and still play its games to their ends.
TEST_F(AutoplayBotTest, WatchedItWaitsForThePersonToContinueAfterThePausePanel) {
    AutoplayBot::Settings settings;
    settings.bot = AutoplayOptions::Bot::Random;
    settings.seed = 3;
    settings.games = 2;
    settings.watched = true;
    AutoplayBot bot(backend->eventSystem(), settings, {});
    int pauses = 0;
    int step = 0;  // 0 playing, 1 minimised, 2 restored, waiting for the person
    bool adOpened = false, adClosed = false;
    double since = 0.0;
    const auto leaveNowAndThen = [&] {
        const GameController* game = GameController::GameControllerIns.get();
        PauseController* pause = game != nullptr ? game->PausePanel.get() : nullptr;
        if (pause == nullptr || !Playing()) return;
        const double now = Time::realtimeAsDouble;
        if (step == 0 && now >= since + 1.7) {
            backend->Minimize();
            step = 1;
            since = now;
        } else if (step == 1 && now >= since + 0.1) {
            backend->Restore();
            step = 2;
        } else if (step == 2 && !adOpened && pause->PausePanel->activeSelf()) {
            // As the game does on coming back late: an interstitial over the pause panel, the bot's to close.
            adOpened = true;
            desktop::AdOverlay::Open({"AdMob", false, 5.0f}, {}, [&adClosed](bool) { adClosed = true; });
        } else if (step == 2 && now >= since + 1.2 && (!adOpened || adClosed)) {
            if (pause->PausePanel->activeSelf()) {
                ++pauses;
                pause->OnButtonContinue();
            }
            step = 0;
            since = now;
        }
    };
    ASSERT_TRUE(Play(bot, leaveNowAndThen, 60000));
    EXPECT_EQ(bot.failure(), "");
    EXPECT_EQ(bot.gamesPlayed(), 2);
    EXPECT_GT(pauses, 5);
    EXPECT_TRUE(adClosed);
}

}  // namespace

}  // namespace app
