#include <gtest/gtest.h>

#include "app/autoplay/AutoplayLogCheck.h"
#include "game/common/SavedGameKeys.h"
#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"

namespace app {

using namespace game;

using platform::Log;
using platform::LogCapture;

// Only error lines count, and of them only those that are not the game's own diagnostics, matched
// whole; the log goes back to where it went before.
TEST(AutoplayLogCheck, CountsTheErrorLinesBeyondTheGamesOwnDiagnostics) {
    LogCapture before;
    {
        AutoplayLogCheck check;
        Log::Info("Drop");
        Log::Warning("Fetch failed: no remote configuration URL is set");
        Log::Error("Show Banner");
        Log::Error("Not enough time");
        EXPECT_EQ(check.unexpectedErrors(), 0);
        EXPECT_EQ(check.firstUnexpected(), "");
        Log::Error("Show Banner twice");
        Log::Error("Board: 1 cell key holds no colour (" + CellKey(0, 0) + "); that cell shows empty");
        EXPECT_EQ(check.unexpectedErrors(), 2);
        EXPECT_EQ(check.firstUnexpected(), "Show Banner twice");
    }
    Log::Error("after the run");
    EXPECT_EQ(before.Count(LogCapture::Level::Error, "after the run"), 1);
    EXPECT_EQ(before.Count(LogCapture::Level::Error, "Show Banner"), 0);
}

}  // namespace app
