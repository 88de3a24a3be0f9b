/*
 * Checks how the board and the screen parts adapt to the canvas size: the cell side from
 * FixedObject, the frame from BoundSize and the scale that SettingScreen gives its parts.
 * FixedObject leaves its results in static fields of PieceController and SquareController, which
 * outlive a single object. SetUp therefore puts the two piece sizes back to 1, and a test that
 * depends on MaxSquare sets it or passes a flag.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/BoundSize.h"
#include "game/shell/FixedObject.h"
#include "game/shell/SettingScreen.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

namespace {

class ScreenFittingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        PieceController::SizeOnePiecese = 1.0f;
        PieceController::sizeScalePiecese = 1.0f;
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
    }
    std::unique_ptr<HeadlessBackend> backend;
};

// The two flags go straight to FixedObject; maxSquare and side are what the static fields must
// hold afterwards.
struct FitCase {
    Vector2 canvas;
    bool block8, block10;
    int maxSquare;
    float side;
};

TEST_F(ScreenFittingTest, CellSideFromCanvas) {
    // The pairs match 0.85 of the width and 0.425 of the height, divided by the cells per side and
    // rounded down: 720 * 0.85 / 10 gives 61 and 1280 * 0.425 / 10 gives 54.
    const FitCase cases[] = {
        {{720, 1280}, false, true, 10, 54},  // min(61, 54)
        {{1080, 1920}, true, false, 8, 102},  // min(114, 102)
        {{400, 600}, false, true, 10, 50},  // min(34, 25), raised to 50
        {{720, 1280}, true, false, 8, 68},  // min(76, 68)
        {{2000, 1200}, false, true, 10, 51},  // the height limits: min(170, 51)
    };
    for (const FitCase& k : cases) {
        SCOPED_TRACE(k.canvas.x);
        Canvas::SetSize(k.canvas);
        // The case before left 0.5 here; starting from 1 again shows that this FixedObject changed
        // it.
        PieceController::sizeScalePiecese = 1.0f;
        FixedObject* fixed = SceneObject::Create("Fixed")->AddComponent<FixedObject>(k.block8, k.block10);
        EXPECT_EQ(SquareController::MaxSquare, k.maxSquare);
        EXPECT_EQ(PieceController::SizeOnePiecese, k.side);
        EXPECT_EQ(PieceController::sizeScalePiecese, 0.5f);
        EXPECT_EQ(fixed->CanvasGame, k.canvas);
    }
}

TEST_F(ScreenFittingTest, NoFlagKeepsTheBoardSize) {
    SquareController::MaxSquare = 8;
    SceneObject::Create("Fixed")->AddComponent<FixedObject>();
    EXPECT_EQ(SquareController::MaxSquare, 8);
    EXPECT_EQ(PieceController::sizeScalePiecese, 1.0f);
    // Without a flag the side is still worked out, here from the eight set above, while the scale
    // stays at 1.
    EXPECT_EQ(PieceController::SizeOnePiecese, 68.0f);
}

TEST_F(ScreenFittingTest, FrameIsBoardPlusMargin) {
    SceneObject::Create("Fixed")->AddComponent<FixedObject>(false, true);
    SceneObject* frame = SceneObject::Create("Frame");
    Image* image = frame->AddComponent<Image>();
    frame->AddComponent<BoundSize>()->SizeBound = 0.5f;
    backend->AdvanceFrame();
    // This equals ten and a half cells of 54: 540 for the board and 27 for the margin of half a
    // cell.
    EXPECT_EQ(image->size, Vector2(567.0f, 567.0f));
}

TEST_F(ScreenFittingTest, NarrowCanvasShrinksTitleAndPanels) {
    // The two widths lie on either side of the limit: 699 shrinks the parts, 700 itself no longer
    // does.
    for (const float width : {699.0f, 700.0f}) {
        SCOPED_TRACE(width);
        Canvas::SetSize(Vector2(width, 1280.0f));
        SceneObject* holder = SceneObject::Create("Screen");
        holder->SetActive(false);  // fields are set before the component wakes, as in the scene
        SettingScreen* screen = holder->AddComponent<SettingScreen>();
        SceneObject* parts[] = {SceneObject::Create("Title"), SceneObject::Create("Home"), SceneObject::Create("Pause"),
                                SceneObject::Create("Over")};
        screen->NameGame = parts[0];
        screen->PnButtonHome = parts[1];
        screen->PnPause = parts[2];
        screen->PnGameOver = parts[3];
        holder->SetActive(true);
        const float expected = width < 700.0f ? 0.8f : 1.0f;
        for (SceneObject* part : parts) {
            EXPECT_FLOAT_EQ(part->localScale.x, expected) << part->name;
            EXPECT_FLOAT_EQ(part->localScale.y, expected) << part->name;
        }
    }
}

}  // namespace

}  // namespace game
