/*
 * Drives the UI components through a simulated backend: each test builds scene objects, changes
 * fields or sends pointer input, then checks sizes, positions, colours and callbacks. Grid layouts
 * and running tweens or clips show their effect only after the backend advances frames or time, so
 * those checks follow an advance, while slider and RectSize results are read at once. Positions
 * are local to the parent's centre with y pointing up, which is why first rows and right-hand
 * halves have positive coordinates.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/LogCapture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/ColorTween.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Slider.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

using UiComponentsTest = UiFixture;

TEST_F(UiComponentsTest, GridLayoutPlacesActiveChildrenRowByRowFromTheTopLeft) {
    // A 3-column board of 54-unit cells with 2 units between them: centres 56 apart.
    SceneObject* board = SceneObject::Create("board");
    GridLayout* grid = board->AddComponent<GridLayout>();
    grid->constraintCount = 3;
    grid->cellSize = {54, 54};
    grid->spacing = {2, 2};
    std::vector<Image*> cells;
    cells.reserve(7);
    // The 999 offsets and 1 by 1 sizes are deliberately wrong, so the checks pass only if the grid
    // overwrites both position and size.
    for (int i = 0; i < 7; ++i) cells.push_back(AddImage("cell", {999, 999}, {1, 1}, Color::white, board));
    backend->AdvanceFrame();

    // Seven cells in 3 columns need 3 rows, and the block of rows is centred on the board: y runs
    // 56, 0, -56. The last row holds one cell, which stays in the left column at -56 instead of
    // being centred.
    const Vector2 expected[] = {{-56, 56}, {0, 56}, {56, 56}, {-56, 0}, {0, 0}, {56, 0}, {-56, -56}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Vector2(cells[i]->gameObject()->localPosition), expected[i]) << "cell " << i;
        EXPECT_EQ(cells[i]->size, Vector2(54, 54));
    }

    // Hiding a child closes the gap at the next frame; so does a new column count.
    cells[0]->gameObject()->SetActive(false);
    grid->constraintCount = 2;
    backend->AdvanceFrame();
    // Six active children in 2 columns make 3 rows. Two centres 56 apart around zero lie at -28
    // and 28. The hidden cell 0 takes no slot, so cell i is matched with entry i - 1.
    const Vector2 twoColumns[] = {{-28, 56}, {28, 56}, {-28, 0}, {28, 0}, {-28, -56}, {28, -56}};
    for (int i = 1; i < 7; ++i) EXPECT_EQ(Vector2(cells[i]->gameObject()->localPosition), twoColumns[i - 1]);
}

TEST_F(UiComponentsTest, SliderClampsNotifiesAndStretchesItsFillFromTheLeft) {
    Image* track = AddImage("slider", {0, 0}, {400, 20}, Color::gray);
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillImage = AddImage("fill", {0, 0}, {0, 20}, Color::green, track->gameObject());
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The fill is as wide as value times the 400-unit track, and its centre sits at -200 plus half
    // that width, which pins its left edge. At 0.5 that gives width 200 and x -100.
    const struct {
        float set, value, fillWidth, fillX;
    } cases[] = {{0.5f, 0.5f, 200, -100}, {0.5f, 0.5f, 200, -100}, {2.0f, 1.0f, 400, 0}, {-1.0f, 0.0f, 0, -200}};
    for (const auto& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->fillImage->size.x, c.fillWidth);
        EXPECT_FLOAT_EQ(slider->fillImage->gameObject()->localPosition.x, c.fillX);
    }
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.0f}));  // setting the same value again is no change

    // The track spans -200 to 200, so releasing at x 100 gives (100 + 200) / 400 = 0.75.
    backend->Drag({-200, 0}, {100, 0}, 3);  // dragging along the track sets the value under the pointer
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(UiComponentsTest, AnObjectsRectangleIsItsGraphicsElseItsRectSize) {
    SceneObject* drawn = AddImage("drawn", {0, 0}, {30, 40}, Color::white)->gameObject();
    // This object has both an image and a RectSize; the differing sizes show which one wins.
    drawn->AddComponent<RectSize>(Vector2(1, 1));
    SceneObject* group = SceneObject::Create("group");
    group->AddComponent<RectSize>(Vector2(300, 20));
    SceneObject* bare = SceneObject::Create("bare");
    EXPECT_EQ(RectSize::Of(*drawn), Vector2(30, 40));
    EXPECT_EQ(RectSize::Of(*group), Vector2(300, 20));
    EXPECT_EQ(RectSize::Of(*bare), Vector2(0, 0));
}

// A grid sizes a child that draws nothing through its RectSize, and a slider whose own object draws
// nothing measures its track the same way.
TEST_F(UiComponentsTest, LayoutAndSliderUseTheRectSizeOfObjectsWithoutAGraphic) {
    SceneObject* board = SceneObject::Create("board");
    GridLayout* grid = board->AddComponent<GridLayout>();
    grid->constraintCount = 2;
    grid->cellSize = {54, 54};
    RectSize* group = SceneObject::Create("group", board)->AddComponent<RectSize>();
    Image* cell = AddImage("cell", {0, 0}, {1, 1}, Color::white, board);
    backend->AdvanceFrame();
    EXPECT_EQ(group->size, Vector2(54, 54));
    EXPECT_EQ(cell->size, Vector2(54, 54));

    SceneObject* bar = SceneObject::Create("bar");
    // Moved off the origin so that the drag below also tests the conversion from pointer position
    // to the bar's local space.
    bar->localPosition = {0, -300, 0};
    bar->AddComponent<RectSize>(Vector2(300, 20));
    Slider* slider = bar->AddComponent<Slider>();
    slider->fillImage = AddImage("fill", {0, 0}, {0, 20}, Color::green, bar);
    slider->handle = AddImage("handle", {0, 0}, {40, 40}, Color::white, bar);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->fillImage->size.x, 150);
    EXPECT_FLOAT_EQ(slider->handle->gameObject()->localPosition.x, 0);
    // The bar draws nothing itself, so the press lands on a child image and has to reach the
    // slider on the parent. Measured from the left edge at -150, x 75 is 225 of 300 units, or
    // 0.75.
    backend->Drag({0, -300}, {75, -300}, 3);  // the handle dragged a quarter of the track to the right
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(UiComponentsTest, AnimationClipRunsItsStepsAtTheirTimesAndStopsWithItsObject) {
    SceneObject* cell = SceneObject::Create("cell");
    AnimationPlayer* player = cell->AddComponent<AnimationPlayer>();
    int calls = 0;
    AnimationClip eat("Eat");
    // Each step is a start time and a function given the playing object. The second tween starts
    // at 0.1, just as the first ends, and finishes at 0.3, when the call is due.
    eat.Tween(0.0f, [](SceneObject& o) { return Tween::Scale(&o, 2.0f, 0.1f); })
        .Tween(0.1f, [](SceneObject& o) { return Tween::Scale(&o, 0.0f, 0.2f); })
        .Call(0.3f, [&calls](SceneObject&) { ++calls; });
    player->AddClip(eat);

    {
        LogCapture log;
        EXPECT_FALSE(player->Play("Missing"));
        EXPECT_EQ(log.Count(LogCapture::Level::Error, "no clip named Missing"), 1);
    }
    ASSERT_TRUE(player->Play("Eat"));
    EXPECT_TRUE(player->IsPlaying("Eat"));
    backend->AdvanceSeconds(0.1f, 0.01f);
    EXPECT_FLOAT_EQ(cell->localScale.x, 2.0f);
    backend->AdvanceSeconds(0.2f, 0.01f);
    EXPECT_FLOAT_EQ(cell->localScale.x, 0.0f);
    // A margin past 0.3, so that rounding in the summed 0.01 steps cannot decide whether the final
    // call has run.
    backend->AdvanceSeconds(0.05f, 0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player->IsPlaying());

    // Deactivating the object stops the clip where it is.
    cell->localScale = Vector3::one();
    player->Play("Eat");
    backend->AdvanceSeconds(0.05f, 0.01f);
    cell->SetActive(false);
    // Read after the deactivation, part of the way through the first tween, as the reference for
    // the check below.
    const float frozen = cell->localScale.x;
    EXPECT_FALSE(player->IsPlaying());
    cell->SetActive(true);
    // Longer than the whole 0.3 second clip: had it resumed with the object, the scale would have
    // changed and calls would have reached 2.
    backend->AdvanceSeconds(0.5f, 0.01f);
    EXPECT_EQ(cell->localScale.x, frozen);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiComponentsTest, ColorTweensEndExactlyAndFadeKeepsTheColour) {
    Image* image = AddImage("text", {0, 0}, {10, 10}, Color(0.2f, 0.4f, 0.6f, 1.0f));
    ColorTween::Fade(image, 0.0f, 0.5f).SetDelay(0.2f);
    image->color = Color(1.0f, 0.0f, 0.0f, 1.0f);  // changed before the delayed fade starts moving
    // The delay uses 0.2 of these 0.3 seconds, leaving the fade 0.1 into its 0.5, so alpha must
    // lie strictly between 1 and 0.
    backend->AdvanceSeconds(0.3f);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    backend->AdvanceSeconds(0.4f);
    // Red survives because the fade writes alpha alone; restoring the colour seen at creation
    // would bring back 0.2, 0.4, 0.6.
    EXPECT_EQ(image->color, Color(1.0f, 0.0f, 0.0f, 0.0f));

    ColorTween::To(image, Color::blue, 0.25f);
    backend->AdvanceSeconds(0.25f);
    EXPECT_EQ(image->color, Color::blue);

    // A tween dies with its image's object.
    ColorTween::To(image, Color::white, 1.0f);
    Destroy(image->gameObject());
    backend->AdvanceSeconds(0.1f);
    // The count covers every tween, so it also requires the earlier fade and colour change to have
    // been removed once finished.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace platform::test
