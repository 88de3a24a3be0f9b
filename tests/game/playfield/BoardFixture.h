#pragma once
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/BoardBuilder.h"
#include "game/gameflow/GameController.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "tests/platform/support/HeadlessFixture.h"

namespace game {

// A headless board: the game driver with flat-coloured piece sprites, and the backdrop and the cell grid
// built by the game's own board recipe. Call Build() after choosing M and S.
class BoardFixture : public platform::test::HeadlessFixture {
protected:
    static constexpr int kSprites = 5;

    static platform::Color PieceColor(int n) { return platform::Color(0.1f * float(n + 1), 0.5f, 0.2f, 1.0f); }

    // withDriver false leaves the board without a game driver; withBackdrop false takes the backdrop
    // away before the board's first frame.
    void Build(bool withDriver = true, bool withBackdrop = true) {
        using namespace platform;
        dragged = Sprite::Solid(Color(1.0f, 0.0f, 0.0f, 1.0f), 4, 4, "dragged");
        if (withDriver) {
            driver = SceneObject::Create("GameController")->AddComponent<GameController>();
            for (int n = 0; n < kSprites; ++n) driver->SpriteOnePiece.push_back(Sprite::Solid(PieceColor(n)));
            driver->spSquare = dragged;
            GameController::GameControllerIns = driver;
        }
        const app::BoardBuilder::Board built = app::BoardBuilder::Build(SceneManager::GetActiveScene(), nullptr);
        board = built.cells;
        backdrop = built.backdrop;
        if (!withBackdrop) {
            Destroy(backdrop->gameObject());
            backdrop = nullptr;
        }
        day = board->SquarePr->ColorDay;
        night = board->SquarePr->colorNight;
        backend->AdvanceFrame();  // Start: the board builds and restores itself
    }

    OneSquare* Cell(int r, int c) const { return board->MatrixSquare[r][c]; }
    platform::Image* Back(int r, int c) const { return backdrop->MatrixxImage[r][c]; }

    GameController* driver = nullptr;
    InitImageSquareBG* backdrop = nullptr;
    SquareController* board = nullptr;
    platform::Sprite day, night, dragged;
};

}  // namespace game
