#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Viewport.h"
#include "platform/scene/Time.h"
#include "platform/services/Screen.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

using BackendHeadlessTest = UiFixture;

TEST(ViewportTest, CanvasCornersMapToTheLetterboxedRectangleAndBack) {
    const struct {
        int outputW, outputH;
        Vector2 world, pixel;
    } cases[] = {
        // One pixel per unit: the canvas fills the output.
        {720, 1280, {-360, 640}, {0, 0}},
        {720, 1280, {360, -640}, {720, 1280}},
        {720, 1280, {0, 0}, {360, 640}},
        // A square window: scale 1000 / 1280, bars left and right of a 562.5-pixel-wide canvas.
        {1000, 1000, {-360, 640}, {218.75f, 0}},
        {1000, 1000, {360, -640}, {781.25f, 1000}},
        // A wide, short window: scale 0.5, the canvas 360 x 640 in the middle of 1000 x 640.
        {1000, 640, {-360, -640}, {320, 640}},
        {1000, 640, {360, 640}, {680, 0}},
    };
    for (const auto& c : cases) {
        const Viewport viewport(Canvas::kDefaultSize, c.outputW, c.outputH);
        const Vector2 pixel = viewport.WorldToPixel(c.world);
        EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f) << c.outputW << "x" << c.outputH;
        EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f) << c.outputW << "x" << c.outputH;
        const Vector2 back = viewport.PixelToWorld(pixel);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    }
}

TEST_F(BackendHeadlessTest, TimeMovesOnlyInWholeFramesWhenTold) {
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(backend->AdvanceSeconds(0.5f), 30);
    EXPECT_EQ(backend->AdvanceSeconds(0.01f, 0.02f), 1);
    EXPECT_EQ(Time::frameCount, 31);
    EXPECT_NEAR(Time::time, 0.52f, 1e-5f);
}

TEST_F(BackendHeadlessTest, TheScreenIsTheOffscreenSurfaceAtItsSizeWhenLastDrawn) {
    EXPECT_EQ(Screen::width(), 720);  // one pixel per canvas unit
    EXPECT_EQ(Screen::height(), 1280);
    backend.reset();
    backend = std::make_unique<HeadlessBackend>(HeadlessBackend::Options{0.5f});
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    Canvas::SetSize({1000, 500});  // the surface follows the canvas at the next drawing
    ASSERT_TRUE(backend->Render());
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 250);
}

// Records, per frame, what a component polling the input sees.
class KeyPoller : public Component {
public:
    std::vector<bool> downs, helds;
    std::vector<bool> pointerHeld;

protected:
    void Update() override {
        downs.push_back(Input::GetKeyDown(KeyCode::Escape));
        helds.push_back(Input::GetKey(KeyCode::Escape));
        pointerHeld.push_back(Input::GetMouseButton(0));
    }
};

TEST_F(BackendHeadlessTest, QueuedInputArrivesInTheNextFrameAndTheBackKeyIsDownForOneFrame) {
    KeyPoller* poller = SceneObject::Create("poller")->AddComponent<KeyPoller>();
    backend->AdvanceFrame();
    backend->PressKey(KeyCode::Escape);
    backend->PointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButton(0));  // nothing is delivered before the frame runs
    backend->AdvanceFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    backend->PointerUp({10, 20});
    backend->AdvanceFrame();
    backend->AdvanceFrame();
    EXPECT_EQ(poller->downs, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(poller->helds, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(poller->pointerHeld, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace platform::test
