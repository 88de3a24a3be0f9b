// One frame of the board scene, headless: 100 cells, 100 backdrop images (the game's own board recipe),
// a running reveal and two line-clear sequences. Target: at most 0.3 ms per frame.
#include <memory>

#include <benchmark/benchmark.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "app/scene/BoardBuilder.h"
#include "game/common/SavedGameKeys.h"
#include "game/gameflow/GameController.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

using namespace game;
using namespace app;
using namespace platform;

namespace {

SquareController* BuildBoard(HeadlessBackend& backend) {
    SquareController::MaxSquare = 10;
    PieceController::SizeOnePiecese = 54.0f;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    GameController* driver = SceneObject::Create("GameController")->AddComponent<GameController>();
    for (int n = 0; n < 5; ++n)
        driver->SpriteOnePiece.push_back(Sprite::Solid(Color(0.2f * static_cast<float>(n), 0.5f, 0.3f)));
    GameController::GameControllerIns = driver;
    SquareController* board = BoardBuilder::Build(SceneManager::GetActiveScene(), nullptr).cells;
    backend.AdvanceFrame();
    return board;
}

// Every cleared line logs an info line; thousands of them would bury the benchmark's own output.
// Warnings and errors still reach the console.
std::shared_ptr<spdlog::sinks::sink> QuietLog() {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(spdlog::level::warn);
    return Log::SetSink(console);
}

void FillRow(SquareController* board, int r) {
    for (int c = 0; c < 10; ++c) board->MatrixSquare[r][c]->IsBlock = true;
}

void BM_BoardFrame(benchmark::State& state) {
    Runtime::Reset();
    Prefs::Close();
    const std::shared_ptr<spdlog::sinks::sink> previous = QuietLog();
    HeadlessBackend backend;
    SquareController* board = BuildBoard(backend);
    int frame = 0;
    for (auto _ : state) {
        // Every ten frames a new reveal and two row clears begin, so one of each is always running.
        if (frame % 10 == 0) {
            board->StartRoutine(board->InitSquareAni(0.00001f));
            FillRow(board, 3);
            FillRow(board, 6);
            board->WinRow(3);
            board->WinRow(6);
        }
        backend.AdvanceFrame();
        ++frame;
    }
    Runtime::Reset();
    Prefs::Close();
    GameController::GameControllerIns = nullptr;
    SquareController::SquareControllerIns = nullptr;
    InitImageSquareBG::InitImageSquareBGIns = nullptr;
    Log::SetSink(previous);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
