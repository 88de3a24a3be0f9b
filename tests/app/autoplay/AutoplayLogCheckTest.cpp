#include <gtest/gtest.h>

#include "app/autoplay/AutoplayLogCheck.h"
#include "game/common/SavedGameKeys.h"
#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"

namespace app {

using namespace game;

using platform::Log;
using platform::LogCapture;

// Only error lines count, of either channel (the terminal shows the game's own, the log file both), and
// of them only those that are not the game's own diagnostics, matched whole. The check reads the log
// beside the terminal: every line still goes where it went before.
TEST(AutoplayLogCheck, CountsTheErrorLinesBeyondTheGamesOwnDiagnostics) {
    constexpr auto kDiagnostic = Log::Channel::Diagnostic;
    LogCapture terminal;
    {
        AutoplayLogCheck check;
        Log::Info("Drop");
        Log::Warning("Fetch failed: no remote configuration URL is set", kDiagnostic);
        Log::Error("Show Banner", kDiagnostic);
        Log::Error("Not enough time", kDiagnostic);
        EXPECT_EQ(check.unexpectedErrors(), 0);
        EXPECT_EQ(check.firstUnexpected(), "");
        Log::Error("Show Banner twice", kDiagnostic);
        Log::Error("Board: 1 cell key holds no colour (" + CellKey(0, 0) + "); that cell shows empty");
        Log::Error("id: Interstitial_Android - no fill", kDiagnostic);
        EXPECT_EQ(check.unexpectedErrors(), 3);
        EXPECT_EQ(check.firstUnexpected(), "Show Banner twice");
    }
    Log::Error("after the run");
    EXPECT_EQ(terminal.Count(LogCapture::Level::Error, "after the run"), 1);
    EXPECT_EQ(terminal.Count(LogCapture::Level::Error, "Show Banner"), 2);
    EXPECT_EQ(terminal.Count(LogCapture::Level::Info, "Drop"), 1);
}

}  // namespace app
