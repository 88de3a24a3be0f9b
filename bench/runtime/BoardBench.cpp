// One frame of the board scene, headless: 100 cells, 100 backdrop images, a running reveal and two
// line-clear sequences. Target: at most 0.3 ms per frame.
#include <benchmark/benchmark.h>

#include "game/gameflow/GameController.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/headless/HeadlessBackend.h"

using namespace platform;

namespace {

SquareController* BuildBoard(HeadlessBackend& backend) {
    SquareController::MaxSquare = 10;
    PieceController::SizeOnePiecese = 54.0f;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(SquareController::CellKey(r, c), -1);
    GameController* driver = SceneObject::Create("GameController")->AddComponent<GameController>();
    for (int n = 0; n < 5; ++n) driver->SpriteOnePiece.push_back(Sprite::Solid(Color(0.2f * n, 0.5f, 0.3f)));
    GameController::GameControllerIns = driver;
    SceneObject* bgObject = SceneObject::Create("Backdrop");
    bgObject->AddComponent<GridLayout>()->spacing = Vector2(2.0f, 2.0f);
    InitImageSquareBG* backdrop = bgObject->AddComponent<InitImageSquareBG>();
    SceneObject* imTemplate = SceneObject::Create("ImSquare");
    imTemplate->AddComponent<Image>();
    imTemplate->SetActive(false);
    backdrop->ImSquare = imTemplate;
    SceneObject* boardObject = SceneObject::Create("Board");
    boardObject->AddComponent<GridLayout>();
    SquareController* board = boardObject->AddComponent<SquareController>();
    SceneObject* cellTemplate = SceneObject::Create("Square");
    OneSquare* cell = cellTemplate->AddComponent<OneSquare>();
    cell->image = cellTemplate->AddComponent<Image>();
    cell->animation = cellTemplate->AddComponent<AnimationPlayer>();
    AnimationClip eat("Eat");
    eat.Tween(0.0f, [](SceneObject& o) { return Tween::Rotate(&o, Vector3(0.0f, 0.0f, 45.0f), 0.3f); });
    cell->animation->AddClip(std::move(eat));
    cell->ColorDay = cell->colorNight = Sprite::Solid(Color::white);
    cellTemplate->SetActive(false);
    board->SquarePr = cell;
    backend.AdvanceFrame();
    return board;
}

void FillRow(SquareController* board, int r) {
    for (int c = 0; c < 10; ++c) board->MatrixSquare[r][c]->IsBlock = true;
}

void BM_BoardFrame(benchmark::State& state) {
    Runtime::Reset();
    Prefs::Close();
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
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
