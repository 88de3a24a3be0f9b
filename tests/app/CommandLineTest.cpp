/*
 * Tests the command line in two ways. Accepted lines go straight to CommandLineOptions::Parse in
 * this process and the resulting fields are compared. Refused lines run the built game through
 * QuellixProcess, because the exit code and the error stream are what matter there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CommandLineOptions.h"
#include "tests/app/QuellixProcess.h"

namespace {

// Puts a program name first, as in argv, so a test lists just the options. The help text is
// dropped.
std::optional<CommandLineOptions> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "quellix");
    std::string help;
    return CommandLineOptions::Parse(int(args.size()), args.data(), error, help);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto o = Parse({"--data-dir", "/tmp/x", "--board", "8", "--canvas", "1080x1920", "--headless", "--screenshot",
                          "a.png", "--autoplay", "3"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->board, 8);
    EXPECT_EQ(o->canvasWidth, 1080);
    EXPECT_EQ(o->canvasHeight, 1920);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->autoplay, 3);
}

TEST(CommandLine, DefaultsAreTheTenByTenBoardOnThePhoneCanvas) {
    std::string error;
    const auto o = Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->board, 10);
    EXPECT_EQ(o->canvasWidth, 720);
    EXPECT_EQ(o->canvasHeight, 1280);
    EXPECT_FALSE(o->headless);
    EXPECT_TRUE(o->screenshot.empty());
}

struct BadLine {
    // One string, split into words by the shell that QuellixProcess::Run starts.
    const char* arguments;
    // GoogleTest finds this by name and shows the arguments in its messages instead of raw bytes.
    friend void PrintTo(const BadLine& line, std::ostream* out) { *out << '"' << line.arguments << '"'; }
};

class BadOptions : public ::testing::TestWithParam<BadLine> {};

// Each bad command line ends the game with exit code 2 and exactly one line saying what is wrong.
TEST_P(BadOptions, ExitWithCodeTwoAndOneLine) {
    const QuellixProcess run = QuellixProcess::Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    // The error stream also carries the debug log, so a log line written before the refusal would
    // break this count too.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(run.errors.rfind("quellix: ", 0), 0u) << run.errors;
}

// Covers values out of range or malformed, options missing their value, an unknown option and a
// stray word.
INSTANTIATE_TEST_SUITE_P(Table, BadOptions,
                         ::testing::Values(BadLine{"--board 9"}, BadLine{"--board ten"}, BadLine{"--canvas 720"},
                                           BadLine{"--canvas 0x1280"}, BadLine{"--canvas 720x-5"},
                                           BadLine{"--bogus"}, BadLine{"--autoplay 0"}, BadLine{"--autoplay"},
                                           BadLine{"--screenshot"}, BadLine{"extra"}));

TEST(CommandLine, AutoplayIsNotAvailableYet) {
    const QuellixProcess run = QuellixProcess::Run("--autoplay 2");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("not available yet"), std::string::npos) << run.errors;
}

}  // namespace
