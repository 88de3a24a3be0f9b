#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/gameflow/GameController.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/headless/HeadlessBackend.h"

// A headless board: the game driver with flat-coloured piece sprites, the backdrop and the cell grid,
// built from templates the way the game scene builds them. Call Build() after choosing M and S.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr int kSprites = 5;

    // A fresh start: an empty in-memory store, the default canvas, the game's class-level state as
    // the program starts with it.
    void SetUp() override {
        platform::Runtime::Reset();
        backend = std::make_unique<platform::HeadlessBackend>();
    }
    void TearDown() override {
        backend.reset();
        platform::Runtime::Reset();
    }

    static platform::Color PieceColor(int n) { return platform::Color(0.1f * float(n + 1), 0.5f, 0.2f, 1.0f); }

    // withDriver false leaves the board without a game driver; withBackdrop false without a backdrop.
    void Build(bool withDriver = true, bool withBackdrop = true) {
        using namespace platform;
        day = Sprite::Solid(Color(0.9f, 0.9f, 0.9f, 1.0f), 4, 4, "day");
        night = Sprite::Solid(Color(0.1f, 0.1f, 0.3f, 1.0f), 4, 4, "night");
        dragged = Sprite::Solid(Color(1.0f, 0.0f, 0.0f, 1.0f), 4, 4, "dragged");
        if (withDriver) {
            driver = SceneObject::Create("GameController")->AddComponent<GameController>();
            for (int n = 0; n < kSprites; ++n) driver->SpriteOnePiece.push_back(Sprite::Solid(PieceColor(n)));
            driver->spSquare = dragged;
            GameController::GameControllerIns = driver;
        }
        if (withBackdrop) {
            SceneObject* bgObject = SceneObject::Create("Backdrop");
            bgObject->AddComponent<GridLayout>();
            backdrop = bgObject->AddComponent<InitImageSquareBG>();
            backdrop->ColorNomal = Color(1.0f, 1.0f, 1.0f, 0.6f);
            backdrop->ColorChose = Color(1.0f, 1.0f, 0.0f, 1.0f);
            SceneObject* imTemplate = SceneObject::Create("ImSquare");
            imTemplate->AddComponent<Image>();
            imTemplate->SetActive(false);
            backdrop->ImSquare = imTemplate;
        }
        SceneObject* boardObject = SceneObject::Create("Board");
        boardObject->AddComponent<GridLayout>();
        board = boardObject->AddComponent<SquareController>();
        SceneObject* cellTemplate = SceneObject::Create("Square");
        OneSquare* cell = cellTemplate->AddComponent<OneSquare>();
        // First child: the debris image (hidden); second: the visible image, which the clip moves.
        SceneObject* debris = SceneObject::Create("Debris", cellTemplate);
        debris->AddComponent<Image>();
        debris->SetActive(false);
        cell->chil = debris;
        cell->image = SceneObject::Create("Image", cellTemplate)->AddComponent<Image>();
        cell->animation = cellTemplate->AddComponent<AnimationPlayer>();
        AnimationClip eat("Eat");
        eat.Tween(0.0f, [](SceneObject& o) { return Tween::MoveLocal(o.GetChild(1), Vector3(0.0f, -20.0f, 0.0f), 0.5f); });
        eat.Tween(0.0f, [](SceneObject& o) { return Tween::Rotate(o.GetChild(1), Vector3(0.0f, 0.0f, 90.0f), 0.5f); });
        cell->animation->AddClip(std::move(eat));
        cell->ColorDay = day;
        cell->colorNight = night;
        cell->colorGameOver = Color(0.4f, 0.4f, 0.4f, 1.0f);
        cellTemplate->SetActive(false);
        board->SquarePr = cell;
        backend->AdvanceFrame();  // Start: the board builds and restores itself
    }

    OneSquare* Cell(int r, int c) const { return board->MatrixSquare[r][c]; }
    platform::Image* Back(int r, int c) const { return backdrop->MatrixxImage[r][c]; }

    std::unique_ptr<platform::HeadlessBackend> backend;
    GameController* driver = nullptr;
    InitImageSquareBG* backdrop = nullptr;
    SquareController* board = nullptr;
    platform::Sprite day, night, dragged;
};
