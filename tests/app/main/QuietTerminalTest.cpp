// What a start shows on the terminal and what it keeps in its log file: the system's diagnostic lines
// (the ads' notes at error level among them) go to the file alone; what the player must know about his
// files still reaches the terminal, and the file too.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/app/main/QuellixProcess.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Diagnostic lines of every start: the second network starting and loading its placements; and once a
// game is played, the ad policy asking for the banner.
const std::vector<std::string> kStartDiagnostics = {
    "Init Ads", "Init Completed", "Load Completed: Interstitial_Android", "Load Completed: Rewarded_Android"};

void ExpectDiagnosticsInTheLogAlone(const std::string& terminal, const std::string& log,
                                    const std::vector<std::string>& diagnostics = kStartDiagnostics) {
    for (const std::string& line : diagnostics) {
        SCOPED_TRACE(line);
        EXPECT_EQ(terminal.find(line), std::string::npos) << terminal;
        EXPECT_NE(log.find(std::string("] [quellix] [error] ") + line + "\n"), std::string::npos) << log;
    }
    EXPECT_EQ(terminal.find("] [quellix] [info] "), std::string::npos) << terminal;
}

TEST(QuietTerminal, AnAutoplayRunShowsNothingAndItsLogFileHasTheDiagnosticLines) {
    const QuellixProcess run = QuellixProcess::Run("--headless --board 8 --autoplay 1 --seed 1 --bot random");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    std::vector<std::string> played = kStartDiagnostics;
    played.emplace_back("Show Banner");
    ExpectDiagnosticsInTheLogAlone(run.errors, run.log, played);
}

// The game without a window, as it starts for a player, until its ads have loaded; then a quit signal
// ends it.
TEST(QuietTerminal, AHeadlessStartShowsNoDiagnosticLineAndItsLogFileHasThem) {
    char pattern[] = "/tmp/quellix-quiet-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string work = pattern, log = work + "/state/quellix-mordu/quellix.log";
    const std::string command =
        "sh -c 'env XDG_STATE_HOME=" + work + "/state SDL_VIDEODRIVER=dummy " + "SDL_AUDIODRIVER=dummy " +
        QUELLIX_BINARY + " --headless --data-dir " + work + "/data >/dev/null 2>" + work +
        "/err & game=$!; for i in $(seq 300); do " + "grep -qs \"Load Completed: Rewarded\" " + log +
        " && grep -qs \"Load Completed: Inter\" " + log + " && break; sleep 0.1; done; kill -TERM $game; wait $game'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectDiagnosticsInTheLogAlone(QuellixProcess::Slurp(work + "/err"), QuellixProcess::Slurp(log));
    fs::remove_all(work);
}

// A damaged file of the player's is his to know: its line reaches the terminal, and the log file.
TEST(QuietTerminal, ADamagedFileOfThePlayersStillReachesTheTerminal) {
    char pattern[] = "/tmp/quellix-damaged-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string data = pattern;
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"prefs.db", "] [quellix] [error] Preference store "},
        {"reminders.json", "] [quellix] [error] Reminders: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(data + "/" + c.file) << "this is no " << c.file;
        const QuellixProcess run = QuellixProcess::Run("--data-dir " + data + " --screenshot " + data + "/shot.png");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.errors.find(c.line), std::string::npos) << run.errors;
        EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
    }
    fs::remove_all(data);
}

}  // namespace

}  // namespace app
