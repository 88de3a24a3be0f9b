/*
 * Checks the frame period FramePacer::Period works out from refresh rate, target rate and vsync
 * alone, one table row per rule.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace platform::test {
namespace {

// The time between the window's frames: the display's refresh, unless the game asks for fewer frames.
TEST(BackendFramePacerTest, TheFramePeriodIsTheRefreshOrTheLowerTargetRate) {
    struct Case {
        const char* what;
        int refresh, target;
        bool vsync;
        // In seconds, while the two rates above are per second.
        double period;
    };
    // At 60 Hz with vsync the expected timer period is 0.98 / 60, about 16.3 ms, just under the
    // 16.7 ms refresh; a target of 30 keeps its full 33.3 ms.
    const Case cases[] = {
        {"a target above the refresh is capped at it", 60, 300, false, 1 / 60.0},
        {"a fast display is used in full", 144, 300, false, 1 / 144.0},
        {"a display that does not say is taken as 60 Hz", 0, 300, false, 1 / 60.0},
        {"no target: the refresh", 75, -1, false, 1 / 75.0},
        {"a target below the refresh is kept", 60, 30, false, 1 / 30.0},
        {"with vsync the timer never holds a present past its refresh", 60, 300, true, 0.98 / 60.0},
        {"with vsync a lower target is still kept", 60, 30, true, 1 / 30.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FramePacer::Period(c.refresh, c.target, c.vsync), c.period) << c.what;
}

}  // namespace
}  // namespace platform::test
