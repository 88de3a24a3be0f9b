/*
 * Checks the three parts of remembering where a window was: whether a rectangle still fits a
 * screen, when a run of changes has come to rest, and whether what was saved reads back. The first
 * two are tested with made-up screens and clock times, so they need no real window and no waiting.
 * The last goes through the preference store, where the rectangle and the fullscreen flag are
 * saved separately.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/runtime/WindowPlacement.h"
#include "tests/platform/support/HeadlessFixture.h"

namespace platform::test {
namespace {

// A laptop's screen with a panel along its top, and a second screen to its right, lower and larger.
const std::vector<WindowRect> kScreens = {{0, 30, 1366, 738}, {1366, 0, 1920, 1080}};

TEST(WindowPlacementTest, ARectangleFitsOnlyWhollyInsideOneScreen) {
    struct Case {
        std::string what;
        WindowRect window;
        bool fits;
    };
    // The first screen's usable area covers y 30 to 768, so a height of 700 from y = 69 ends at
    // 769, one pixel too low. The second screen ends at x = 3286, left of the window at 3400.
    const std::vector<Case> cases = {
        {"inside the first screen", {100, 60, 1000, 700}, true},
        {"exactly the first screen's usable area", {0, 30, 1366, 738}, true},
        {"inside the second screen", {1500, 100, 1000, 700}, true},
        {"under the first screen's panel", {100, 10, 1000, 700}, false},
        {"one pixel past the first screen's bottom", {0, 69, 1000, 700}, false},
        {"across both screens", {1000, 100, 1000, 700}, false},
        {"where a third screen was unplugged", {3400, 100, 800, 600}, false},
        {"left of every screen", {-400, 100, 300, 300}, false},
        {"taller than any screen", {1500, 0, 600, 1200}, false},
        {"empty", {100, 100, 0, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(FitsOneScreen(c.window, kScreens), c.fits) << c.what;
    EXPECT_FALSE(FitsOneScreen({100, 100, 300, 300}, {})) << "no screen at all";
}

TEST(WindowPlacementTest, AStreamOfChangesSettlesOnceAfterItsLastChange) {
    SettleTimer timer;
    EXPECT_FALSE(timer.Settled(10.0)) << "nothing changed";
    timer.Changed(0.0);
    timer.Changed(0.3);  // a drag goes on
    timer.Changed(0.6);
    EXPECT_FALSE(timer.Settled(0.9)) << "0.3 s after the last change";
    EXPECT_TRUE(timer.pending());
    // Counted from the last change at 0.6, not from the first at 0, and the exact end of the
    // waiting time already counts as settled.
    EXPECT_TRUE(timer.Settled(0.6 + SettleTimer::kSeconds));
    EXPECT_FALSE(timer.pending());
    EXPECT_FALSE(timer.Settled(5.0)) << "settled once only";
    timer.Changed(6.0);
    timer.Clear();  // kept by hand (at quit)
    EXPECT_FALSE(timer.Settled(20.0));
}

class WindowPlacementStoreTest : public HeadlessFixture {};

TEST_F(WindowPlacementStoreTest, TheRectangleAndFullscreenReadBackAsSaved) {
    WindowPlacement none = WindowPlacement::Load();
    EXPECT_FALSE(none.rect.has_value()) << "a fresh store has no window";
    EXPECT_FALSE(none.fullscreen);

    // The negative x must come back as it was saved: the store does not judge whether a rectangle
    // fits a screen.
    WindowPlacement::SaveRect({-20, 40, 1000, 700});
    WindowPlacement::SaveFullscreen(true);
    WindowPlacement saved = WindowPlacement::Load();
    ASSERT_TRUE(saved.rect.has_value());
    EXPECT_EQ(*saved.rect, (WindowRect{-20, 40, 1000, 700}));
    EXPECT_TRUE(saved.fullscreen);

    WindowPlacement::SaveFullscreen(false);
    EXPECT_FALSE(WindowPlacement::Load().fullscreen);

    Prefs::DeleteKey(WindowPlacement::kHeight);  // a rectangle missing a side is no rectangle
    EXPECT_FALSE(WindowPlacement::Load().rect.has_value());
}

}  // namespace
}  // namespace platform::test
