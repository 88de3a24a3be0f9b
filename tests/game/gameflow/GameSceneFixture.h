#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/scene/GameSceneBuilder.h"
#include "app/scene/ShellPanels.h"
#include "game/common/SavedGameKeys.h"
#include "game/config/Context.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PanelGameOver.h"
#include "game/gameflow/PauseController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/PieceManager.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "game/shell/SoundController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace game {

// The real game scene in the headless backend, opened on its home panel: a test presses Play there
// (PressPlay, Play) before it plays. The preference store is a file in the test's own data folder, as
// the game's is: Restart ends the app (which commits the store) and starts it again on the same folder. The worker thread is real: AwaitDeal waits for its
// result and runs the fixed step that deals it.
class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Runtime::Reset();
        dataDir =
            std::filesystem::temp_directory_path() / ("quellix-gameflow-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartApp();
    }
    void TearDown() override {
        EndApp();
        std::filesystem::remove_all(dataDir);
    }

    // A new process of the app on the test's data folder, up to the scene's opening.
    void StartApp() {
        backend = std::make_unique<platform::HeadlessBackend>();
        platform::Application::SetPersistentDataPath(dataDir.string());
        platform::Prefs::Open((dataDir / "prefs.db").string());
        SeedRandom();
    }
    // The process ends: the store is committed and closed, nothing of the runtime is left.
    void EndApp() {
        backend.reset();
        platform::Runtime::Reset();
    }

    // The colours and shapes the tests were written with (Runtime::Reset has put back every class's
    // state and seeded the draws with the runtime's own seed).
    static void SeedRandom() { platform::Random::InitState(20261224); }

    // Opens the game scene as the loading screen does; every component has started when it returns.
    void Open(int boardSize = 10) {
        platform::SceneManager::Register(
            app::GameSceneBuilder::kBuildIndex, "Game",
            [boardSize](platform::Scene& scene) { app::GameSceneBuilder::Build(scene, boardSize); });
        ASSERT_TRUE(platform::SceneManager::LoadScene(app::GameSceneBuilder::kBuildIndex));
        // Frames too short for a fixed step: nothing the driver asks the worker for is dealt yet.
        backend->AdvanceFrame(0.001f);  // built at the end of this frame
        backend->AdvanceFrame(0.001f);  // started
        driver = GameController::GameControllerIns.get();
        board = SquareController::SquareControllerIns.get();
        ASSERT_NE(driver, nullptr);
        ASSERT_NE(board, nullptr);
        pause = driver->PausePanel.get();
        gameOver = driver->GameOverPanel->GetComponent<PanelGameOver>();
        platform::SceneObject* homePanel =
            app::ShellPanels::FindNamed(platform::SceneManager::GetActiveScene(), "HomePanel");
        ASSERT_NE(homePanel, nullptr);
        home = homePanel->GetComponent<HomeController>();
        ASSERT_NE(home, nullptr);
    }
    // The app closed and opened again: what was written is what the store holds.
    void Restart(int boardSize = 10) {
        EndApp();
        StartApp();
        Open(boardSize);
    }
    bool HomeShows() const { return home->gameObject()->activeInHierarchy(); }
    // Play released on the home panel; returns once the panel has hidden and the game has started or
    // resumed, in frames too short for a fixed step: nothing is dealt on the way.
    void PressPlay() {
        ASSERT_TRUE(HomeShows());
        home->OnUpButtonPlay();
        for (int frame = 0; frame < 5 && HomeShows(); ++frame) backend->AdvanceFrame(0.001f);
        ASSERT_FALSE(HomeShows());
    }
    void Play() {
        PressPlay();
        backend->AdvanceSeconds(0.35f);  // the pieces have risen into their slots
    }

    // Waits for the worker's pieces and runs the fixed steps that deal them; false if they never came.
    bool AwaitDeal() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (driver->BackEnd->IsGenerating()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        backend->AdvanceSeconds(0.04f);
        return !Outstanding();
    }
    // Frames until `done` holds (at most `seconds` of them); the frame in which it came true is the last.
    bool AdvanceUntil(const std::function<bool()>& done, float seconds = 1.0f) {
        for (float t = 0.0f; t < seconds; t += platform::HeadlessBackend::kFrameTime) {
            if (done()) return true;
            backend->AdvanceFrame();
        }
        return done();
    }
    bool Outstanding() const { return driver->BackEnd->IsGenerating() || driver->BackEnd->Complete3pieces.load(); }

    // A saved game to start on: not a first start, an empty board of 10 x 10 cell keys, the score, and
    // the tray as written (an empty shape leaves the slot's shape key out).
    struct Slot {
        int active = 1;
        int colour = 0;
        std::string shape = ".";
    };
    static void SaveGame(const Slot (&tray)[3], int32_t score = 0, int32_t best = 0) {
        using platform::Prefs;
        Prefs::SetInt("TheFirstTimeScore", 1);
        Prefs::SetInt("firstTimePlay", 1);
        Prefs::SetInt("GameOver", 0);
        Prefs::SetInt("NowScore", score);
        Prefs::SetInt("BestScore", best);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
        for (int n = 0; n < 3; ++n) {
            Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, n), tray[n].active);
            Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, n), tray[n].colour);
            if (tray[n].shape.empty())
                Prefs::DeleteKey(SlotKey(SavedGameKeys::kPieceShape, n));
            else
                Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, n), tray[n].shape);
        }
    }
    static void SaveCell(int r, int c, int colour) { platform::Prefs::SetInt(CellKey(r, c), colour); }
    // Every other cell filled: no line is full, and no piece of more than one cell fits anywhere.
    static void SaveCheckerboard() {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if ((r + c) % 2 == 0) SaveCell(r, c, 1);
    }

    static int Saved(const char* prefix, int slot) { return platform::Prefs::GetInt(SlotKey(prefix, slot), -99); }
    static std::string SavedShape(int slot) {
        return platform::Prefs::GetString(SlotKey(SavedGameKeys::kPieceShape, slot), "?");
    }

    PieceController* Piece(int slot) const { return driver->ListPiece[size_t(slot)].get(); }
    bool Shown(int slot) const { return Piece(slot)->gameObject()->activeSelf(); }
    OneSquare* Cell(int r, int c) const { return board->MatrixSquare[r][c]; }
    platform::Vector2 CellCentre(int r, int c) const {
        return static_cast<platform::Vector2>(Cell(r, c)->gameObject()->position());
    }
    bool EngineFilled(int r, int c) const { return driver->BackEnd->gameBoardManager.CheckPosition(r, c); }
    bool BlockerTakesHits() const { return driver->pnRaycast->raycastTarget; }
    bool AnyCellFilled() const {
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                if (Cell(r, c)->IsBlock || EngineFilled(r, c)) return true;
        return false;
    }

    // Drags a piece from its slot until its centre element is over cell (r, c), and lets go there; then
    // (settle) lets the 0.01 s until the slot is marked placed pass.
    void DropOn(int slot, int r, int c, bool settle = true) {
        PieceController* piece = Piece(slot);
        const platform::Vector2 to = CellCentre(r, c);
        const float shift = PieceController::SizeOnePiecese * float(piece->IndexVt) * 0.5f;
        const platform::Vector2 pointer(to.x + piece->posCenterPiece.x + shift, to.y - PieceController::kDragLift);
        backend->PointerDown(static_cast<platform::Vector2>(piece->PositionStartPiece));
        backend->AdvanceFrame();
        backend->PointerMove(pointer);
        backend->AdvanceFrame();
        backend->PointerUp(pointer);
        backend->AdvanceFrame();
        if (settle) backend->AdvanceSeconds(0.05f);
    }

    // A game lost with the score given: the saved tray holds a single cell that fits, a square and a
    // long bar that do not; the single cell is placed. lostAt: the game time of the game-over test.
    void LoseAGame(int32_t score = 150) {
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}}, score - 1, score + 50);
        SaveCheckerboard();
        Open();
        Play();
        DropOn(1, 0, 1, false);
        ASSERT_TRUE(AdvanceUntil([] { return platform::Prefs::GetInt("GameOver") == 1; }));
        lostAt = platform::Time::timeAsDouble;  // the game-over test ran in this frame
    }

    // A button of the scene by its path; pressed and released on it.
    platform::Button* ButtonAt(const std::string& path) const {
        platform::SceneObject* o = platform::SceneManager::GetActiveScene().Find(path);
        return o != nullptr ? o->GetComponent<platform::Button>() : nullptr;
    }
    void Tap(const std::string& path) {
        platform::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << path;
        backend->Tap(static_cast<platform::Vector2>(button->gameObject()->position()));
    }

    std::filesystem::path dataDir;
    std::unique_ptr<platform::HeadlessBackend> backend;
    GameController* driver = nullptr;
    SquareController* board = nullptr;
    PauseController* pause = nullptr;
    PanelGameOver* gameOver = nullptr;
    HomeController* home = nullptr;
    double lostAt = 0.0;
};

}  // namespace game
