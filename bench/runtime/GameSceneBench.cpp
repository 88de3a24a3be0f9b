// One frame of the whole game scene during a drag, headless: the board, the tray with a piece following
// the pointer over the board (its landing highlight tested and drawn every frame), the home, pause,
// game-over and dialog panels built and hidden. Without drawing (target 0.5 ms) and drawn by the
// software renderer at 720 x 1280 (target 4 ms).
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "app/scene/GameSceneBuilder.h"
#include "app/scene/ShellPanels.h"
#include "game/gameflow/GameController.h"
#include "game/playfield/PieceController.h"
#include "game/shell/HomeController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"

using namespace game;
using namespace app;
using namespace platform;

namespace {

// The scene opened, Play pressed, the first tray dealt and risen; the pointer pressed on the middle piece.
struct DraggingScene {
    std::unique_ptr<HeadlessBackend> backend;
    Vector2 press;
    PieceController* piece = nullptr;

    DraggingScene() {
        Runtime::Reset();
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::err);
        Log::SetSink(console);
        backend = std::make_unique<HeadlessBackend>();
        SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                               [](Scene& scene) { GameSceneBuilder::Build(scene, 10); });
        SceneManager::LoadScene(GameSceneBuilder::kBuildIndex);
        backend->AdvanceFrame();
        backend->AdvanceFrame();
        GameController* driver = GameController::GameControllerIns.get();
        while (driver->BackEnd->IsGenerating()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        backend->AdvanceSeconds(1.2f);  // the first tray dealt, the home panel's buttons in
        SceneObject* home = ShellPanels::FindNamed(SceneManager::GetActiveScene(), "HomePanel");
        home->GetComponent<HomeController>()->OnUpButtonPlay();
        backend->AdvanceSeconds(0.5f);  // the panel hidden, the pieces risen
        piece = driver->ListPiece[1].get();
        press = Vector2(piece->gameObject()->position());
        backend->PointerDown(press);
        backend->AdvanceFrame();
    }
    ~DraggingScene() {
        backend.reset();
        Runtime::Reset();
        Log::SetSink(nullptr);
    }
    // The pointer swings over the board, so the piece's landing test and highlight change every frame.
    void Move(int frame) {
        const float t = float(frame % 120) / 120.0f * 6.2831853f;
        backend->PointerMove(Vector2(press.x + 150.0f * std::sin(t), press.y + 250.0f + 120.0f * std::cos(t)));
    }
    // A benchmark of a drag that is no drag measures nothing: the piece must be floating over the board.
    bool Dragging() const { return piece->gameObject()->position().y > press.y + 200.0f; }
};

void BM_GameSceneDragFrame(benchmark::State& state) {
    DraggingScene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        scene.backend->AdvanceFrame();
    }
    if (!scene.Dragging()) state.SkipWithError("the piece is not being dragged");
}
BENCHMARK(BM_GameSceneDragFrame)->Unit(benchmark::kMicrosecond);

void BM_GameSceneDragFrameDrawn(benchmark::State& state) {
    DraggingScene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        scene.backend->AdvanceFrame();
        benchmark::DoNotOptimize(scene.backend->Render());
    }
    if (!scene.Dragging()) state.SkipWithError("the piece is not being dragged");
}
BENCHMARK(BM_GameSceneDragFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
