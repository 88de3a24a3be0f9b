#include <memory>

#include <gtest/gtest.h>

#include "app/scene/BoardBuilder.h"
#include "app/scene/GameSceneBuilder.h"
#include "game/common/SavedGameKeys.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/SquareController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr int kRow = 4;

// The real game scene, built and revealed, with row 4 full and about to be cleared.
class CellClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Prefs::Close();
        backend = std::make_unique<HeadlessBackend>();
        SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                               [](Scene& scene) { GameSceneBuilder::Build(scene, 10); });
        ASSERT_TRUE(SceneManager::LoadScene(GameSceneBuilder::kBuildIndex));
        backend->AdvanceSeconds(2.0f);  // the scene is built and the board revealed
        board = SquareController::SquareControllerIns.get();
        ASSERT_NE(board, nullptr);
        for (int c = 0; c < 10; ++c) Cell(c)->SetStartGameSpriteSquare(2);
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
        Prefs::Close();
    }
    OneSquare* Cell(int c) const { return board->MatrixSquare[kRow][c]; }
    // Every cell of the row at this scale, and no clip ever got to change it.
    void ExpectRowScale(float scale) const {
        for (int c = 0; c < 10; ++c) EXPECT_EQ(Cell(c)->gameObject()->localScale, Vector3(scale, scale, scale)) << c;
    }
    void RunClipsExpectingScale(float scale) {
        for (float t = 0.0f; t < 10 * (1.0f / 60.0f) + BoardBuilder::kEatSeconds + 0.2f; t += 1.0f / 60.0f) {
            backend->AdvanceFrame();
            ExpectRowScale(scale);
        }
    }

    std::unique_ptr<HeadlessBackend> backend;
    SquareController* board = nullptr;
};

// The board owns the cells' scale: hiding it during a clear keeps it hidden while the clips run.
TEST_F(CellClipTest, HiddenBoardStaysHiddenThroughAClear) {
    board->WinRow(kRow);
    backend->AdvanceFrame();
    backend->AdvanceFrame();
    ASSERT_TRUE(Cell(1)->animation->IsPlaying("Eat"));
    board->InitScale();
    RunClipsExpectingScale(0.0f);
}

// A theme switch stops the clips it finds running; neither a shown nor a hidden board changes size.
TEST_F(CellClipTest, ThemeSwitchDuringAClearLeavesTheScale) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale == 1.0f ? "board shown" : "board hidden");
        for (int c = 0; c < 10; ++c) Cell(c)->SetStartGameSpriteSquare(2);
        board->WinRow(kRow);
        for (int f = 0; f < 3; ++f) backend->AdvanceFrame();
        if (scale == 0.0f) board->InitScale();
        ExpectRowScale(scale);
        Prefs::SetInt(SavedGameKeys::kTheme, scale == 1.0f ? 1 : 0);
        board->setColorNightDaysOneSquare();
        ExpectRowScale(scale);
        RunClipsExpectingScale(scale);
    }
}

// A cleared cell ends out of sight and back at its centre, upright; when a later piece fills it, it
// shows at full size, fully opaque, square in its place.
TEST_F(CellClipTest, ClearedCellShowsAgainInPlaceWhenFilled) {
    OneSquare* cell = Cell(4);
    for (int cutShortAfterFrames : {0, 5}) {
        SCOPED_TRACE(cutShortAfterFrames == 0 ? "clip played to its end" : "clip cut short by a reset");
        cell->SetStartGameSpriteSquare(2);
        cell->IsBlock = false;
        cell->AnimationEat();
        if (cutShortAfterFrames > 0) {
            for (int f = 0; f < cutShortAfterFrames; ++f) backend->AdvanceFrame();
            ASSERT_TRUE(cell->animation->IsPlaying("Eat"));
            EXPECT_NE(cell->image->gameObject()->localEulerAngles, Vector3(0.0f, 0.0f, 0.0f));
            cell->SetStartColor();  // what the board does to every empty cell after a placement
        } else {
            backend->AdvanceSeconds(1.0f);
            EXPECT_FALSE(cell->animation->IsPlaying());
        }
        EXPECT_EQ(cell->image->color.a, 0.0f);
        EXPECT_EQ(cell->image->gameObject()->localPosition, Vector3(0.0f, 0.0f, 0.0f));
        EXPECT_EQ(cell->image->gameObject()->localEulerAngles, Vector3(0.0f, 0.0f, 0.0f));

        cell->SetStartGameSpriteSquare(3);
        backend->AdvanceFrame();
        EXPECT_EQ(cell->gameObject()->localScale, Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(cell->image->color.a, 1.0f);
        EXPECT_EQ(cell->image->gameObject()->localPosition, Vector3(0.0f, 0.0f, 0.0f));
    }
}

}  // namespace

}  // namespace app
