/*
 * Runs the loading scene and checks its progress bar by value and by drawn pixels, then follows
 * the switch to the game scene; a second test loads both game scenes by name. The fixture
 * stretches the scene preparation over several frames and registers the scenes before each test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/art/SpriteFactory.h"
#include "app/scene/LoadingSceneBuilder.h"
#include "game/playfield/SquareController.h"
#include "game/shell/Loadding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/app/scene/ShellFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

class LoadingSceneTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The frame count is static and outlives the test, so TearDown puts the old value back.
        preparationFrames = SceneManager::asyncPreparationFrames;
        SceneManager::asyncPreparationFrames = 8;  // long enough to see the bar fill
        SceneList::RegisterScenes(10);
    }
    void TearDown() override {
        SceneManager::asyncPreparationFrames = preparationFrames;
        ShellFixture::TearDown();
    }
    int preparationFrames = 0;
};

// The bar at its left end shows the fill, at its right end the track, half-way through the load.
TEST_F(LoadingSceneTest, ProgressBarFillsWhileTheGameSceneLoads) {
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    backend->AdvanceFrame();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    Slider* bar = Get<Slider>("Progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Get<Loadding>("Loading")->slide.get(), bar);
    // Five frames fall short of the eight set for preparation, so the bar should be caught
    // part-way.
    for (int frame = 0; frame < 5; ++frame) backend->AdvanceFrame();
    Shot("loading.png");
    EXPECT_GT(bar->value(), 0.3f);
    EXPECT_LT(bar->value(), 0.8f);
    const Vector2 centre = Where("Progress");
    // Both sample points sit 10 units inside the bar's ends.
    const Vector2 left = centre + Vector2(-LoadingSceneBuilder::kBarLength * 0.5f + 10.0f, 0.0f);
    const Vector2 right = centre + Vector2(LoadingSceneBuilder::kBarLength * 0.5f - 10.0f, 0.0f);
    const Color fill = Get<Image>("Fill")->color;
    // Packs the colour as 0xRRGGBBAA with full alpha: red 1, green 0.5, blue 0 gives 0xff8000ff.
    const uint32_t fillBytes = uint32_t(std::lround(fill.r * 255.0f)) << 24 |
                               uint32_t(std::lround(fill.g * 255.0f)) << 16 |
                               uint32_t(std::lround(fill.b * 255.0f)) << 8 | 0xffu;
    EXPECT_TRUE(Near(Pixel(left), fillBytes, 2)) << std::hex << Pixel(left);
    // The wide tolerance demands a clear contrast between track and fill, not just a slight
    // difference.
    EXPECT_FALSE(Near(Pixel(right), fillBytes, 40)) << std::hex << Pixel(right);

    backend->AdvanceSeconds(0.2f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), GameSceneBuilder::kBuildIndex);
}

TEST_F(LoadingSceneTest, SceneSwitcherOpensBothBoardSizes) {
    const struct {
        int index;
        const char* name;
        int cells;
    } cases[] = {{SceneList::kQuellixGameIndex, "QuellixGame", 10}, {SceneList::kBrixoGameIndex, "BrixoGame", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadScene(c.name);
        backend->AdvanceFrame();
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), c.index);
        // MaxSquare is static, so the second load must replace the first one's 10 with 8.
        EXPECT_EQ(SquareController::MaxSquare, c.cells);
    }
}

}  // namespace

}  // namespace app
