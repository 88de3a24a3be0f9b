#include <gtest/gtest.h>

#include "app/GameSceneBuilder.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/SquareController.h"
#include "platform/ui/Image.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"

using namespace platform;

// A cleared cell plays its clear clip; when a later piece fills it again it must show at full size and
// fully opaque (a clip that leaves the cell shrunk would make every later piece there invisible).
TEST(CellClip, ClearedCellShowsAgainAtFullSizeWhenFilled) {
    Runtime::Reset();
    HeadlessBackend headless;
    SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                           [](Scene& scene) { GameSceneBuilder::Build(scene, 10); });
    ASSERT_TRUE(SceneManager::LoadScene(GameSceneBuilder::kBuildIndex));
    headless.AdvanceSeconds(2.0f);  // the scene is built and the board revealed

    SquareController* board = SquareController::SquareControllerIns.get();
    ASSERT_NE(board, nullptr);
    OneSquare* cell = board->MatrixSquare[4][4];
    ASSERT_NE(cell, nullptr);

    for (int cutShortAfterFrames : {0, 5}) {
        SCOPED_TRACE(cutShortAfterFrames == 0 ? "clip played to its end" : "clip cut short by a reset");
        cell->SetStartGameSpriteSquare(2);
        cell->AnimationEat();
        if (cutShortAfterFrames > 0) {
            for (int f = 0; f < cutShortAfterFrames; ++f) headless.AdvanceFrame();
            cell->IsBlock = false;
            cell->SetStartColor();  // what the board does to every empty cell after a placement
        } else {
            headless.AdvanceSeconds(1.0f);
        }
        cell->SetStartGameSpriteSquare(3);
        headless.AdvanceFrame();
        const Vector3 scale = cell->gameObject()->localScale;
        EXPECT_FLOAT_EQ(scale.x, 1.0f);
        EXPECT_FLOAT_EQ(scale.y, 1.0f);
        ASSERT_NE(cell->image.get(), nullptr);
        EXPECT_FLOAT_EQ(cell->image->color.a, 1.0f);
    }
    Runtime::Reset();
}
