#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "app/GameSceneBuilder.h"
#include "game/config/Context.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PanelGameOver.h"
#include "game/gameflow/PauseController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/PieceManager.h"
#include "game/playfield/SquareController.h"
#include "game/shell/SoundController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

// The real game scene in the headless backend, built without its stand-in for Play: a test presses
// Play by calling the driver's StartPlayGame, as the home panel's Play does. The preference store is
// the in-memory one and outlives Restart, which starts the app again on the same saved game. The worker
// thread is real: AwaitDeal waits for its result and runs the fixed step that deals it.
class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Runtime::Reset();
        platform::Prefs::Close();
        platform::Canvas::SetSize(platform::Canvas::kDefaultSize);
        dataDir = std::filesystem::temp_directory_path() /
                  ("quellix-gameflow-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataDir);
        platform::Application::SetPersistentDataPath(dataDir.string());
        backend = std::make_unique<platform::HeadlessBackend>();
        ResetClassState();
    }
    void TearDown() override {
        backend.reset();
        platform::Runtime::Reset();
        platform::Prefs::Close();
        ResetClassState();
        platform::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataDir);
    }

    // What a new process starts with.
    static void ResetClassState() {
        GameController::GameControllerIns = nullptr;
        ScoreManager::ScoreManagerIns = nullptr;
        SquareController::SquareControllerIns = nullptr;
        InitImageSquareBG::InitImageSquareBGIns = nullptr;
        PieceManager::PiceManagerIns = nullptr;
        SoundController::SoundControlerIns = nullptr;
        SquareController::MaxSquare = 10;
        PieceController::SizeOnePiecese = 54.0f;
        PieceController::sizeScalePiecese = 0.5f;
        Context::isInit = false;
        Context::isUsingItem = false;
        Context::timeStartAds = 0.0f;
        platform::Random::InitState(20261224);
    }

    // Opens the game scene as the loading screen does; every component has started when it returns.
    void Open(int boardSize = 10) {
        platform::SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game", [boardSize](platform::Scene& scene) {
            GameSceneBuilder::Build(scene, boardSize, false);
        });
        ASSERT_TRUE(platform::SceneManager::LoadScene(GameSceneBuilder::kBuildIndex));
        // Frames too short for a fixed step: nothing the driver asks the worker for is dealt yet.
        backend->AdvanceFrame(0.001f);  // built at the end of this frame
        backend->AdvanceFrame(0.001f);  // started
        driver = GameController::GameControllerIns.get();
        board = SquareController::SquareControllerIns.get();
        ASSERT_NE(driver, nullptr);
        ASSERT_NE(board, nullptr);
        pause = driver->PausePanel.get();
        gameOver = driver->GameOverPanel->GetComponent<PanelGameOver>();
    }
    // The app closed and opened again: what was written is what the store holds.
    void Restart(int boardSize = 10) {
        platform::Runtime::Reset();
        ResetClassState();
        Open(boardSize);
    }
    void Play() {
        driver->StartPlayGame();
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
    bool Outstanding() const {
        return driver->BackEnd->IsGenerating() || driver->BackEnd->Complete3pieces.load();
    }

    // A saved game to start on: not a first start, an empty board of 10 x 10 cell keys, the score, and
    // the tray as written (an empty shape leaves the slot's "numberPiece" key out).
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
            for (int c = 0; c < 10; ++c) Prefs::SetInt(SquareController::CellKey(r, c), -1);
        for (int n = 0; n < 3; ++n) {
            Prefs::SetInt(Key("PieceActive_", n), tray[n].active);
            Prefs::SetInt(Key("PieceSprite_", n), tray[n].colour);
            if (tray[n].shape.empty())
                Prefs::DeleteKey(Key("numberPiece", n));
            else
                Prefs::SetString(Key("numberPiece", n), tray[n].shape);
        }
    }
    static void SaveCell(int r, int c, int colour) { platform::Prefs::SetInt(SquareController::CellKey(r, c), colour); }
    // Every other cell filled: no line is full, and no piece of more than one cell fits anywhere.
    static void SaveCheckerboard() {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if ((r + c) % 2 == 0) SaveCell(r, c, 1);
    }

    static std::string Key(const char* prefix, int slot) { return prefix + std::to_string(slot); }
    static int Saved(const char* prefix, int slot) { return platform::Prefs::GetInt(Key(prefix, slot), -99); }
    static std::string SavedShape(int slot) { return platform::Prefs::GetString(Key("numberPiece", slot), "?"); }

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
        const platform::Vector2 pointer(to.x + piece->posCenterPiece.x + shift, to.y - 170.0f);
        backend->PointerDown(static_cast<platform::Vector2>(piece->PositionStartPiece));
        backend->AdvanceFrame();
        backend->PointerMove(pointer);
        backend->AdvanceFrame();
        backend->PointerUp(pointer);
        backend->AdvanceFrame();
        if (settle) backend->AdvanceSeconds(0.05f);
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
};
