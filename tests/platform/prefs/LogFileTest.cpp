#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/LogFile.h"
#include "platform/prefs/RotatingFile.h"
#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/StderrTo.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using support::ScratchFolder;
using support::StderrTo;

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string TextOf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line as the terminal writes it: "[2025-06-01 12:00:00.123] [quellix] [error] Init Ads".
const std::regex kLogLine(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[quellix\] \[(info|warning|error)\] (.*))");

// The file takes every line of both channels and every level, as the terminal writes them, the colour
// markup left out; its folder is made with the first line, and nothing reaches it once it is closed.
TEST(LogFileTest, TakesEveryLineOfBothChannelsAsTheTerminalWritesThem) {
    ScratchFolder folder;
    const std::string path = folder.Path() + "/state/quellix-mordu/quellix.log";
    LogCapture terminal;  // the terminal's place: keeps the test's output clean
    {
        const LogFile file(path);
        EXPECT_FALSE(fs::exists(folder.Path() + "/state")) << "a run that logs nothing leaves nothing";
        Log::Info("Drop");
        Log::Error("Init Ads", Log::Channel::Diagnostic);
        Log::Warning("Preference store: a warning");
        Log::Info("<color=green>Fetch Completed</color>", Log::Channel::Diagnostic);
    }
    Log::Error("after the file is closed");
    const std::vector<std::string> lines = LinesOf(path);
    const std::vector<std::pair<std::string, std::string>> expected = {{"info", "Drop"},
                                                                       {"error", "Init Ads"},
                                                                       {"warning", "Preference store: a warning"},
                                                                       {"info", "Fetch Completed"}};
    ASSERT_EQ(lines.size(), expected.size()) << TextOf(path);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(lines[i], parts, kLogLine)) << lines[i];
        EXPECT_EQ(parts[1], expected[i].first) << lines[i];
        EXPECT_EQ(parts[2], expected[i].second) << lines[i];
    }
    EXPECT_EQ(terminal.Lines().size(), 5u);
}

// Past its cap the file becomes "<path>.1" and a fresh one begins: the two stay within the cap, hold
// whole lines only, and the newest line is the last of the fresh one.
TEST(LogFileTest, RollsOverAtItsCap) {
    ScratchFolder folder;
    const std::string path = folder.Path() + "/quellix.log";
    constexpr uint64_t kCap = 2000;
    LogCapture terminal;
    {
        const LogFile file(path, kCap);
        for (int n = 0; n < 100; ++n) Log::Error("Show Banner " + std::to_string(n), Log::Channel::Diagnostic);
    }
    const std::string old = RotatingFile::OldPath(path);
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LE(fs::file_size(path), kCap);
    EXPECT_LE(fs::file_size(old), kCap);
    EXPECT_GT(fs::file_size(old), kCap - 100) << "a file rolls over only when the next line does not fit";
    std::vector<std::string> kept = LinesOf(old);
    for (const std::string& line : LinesOf(path)) kept.push_back(line);
    for (const std::string& line : kept) EXPECT_TRUE(std::regex_match(line, kLogLine)) << line;
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(kept.back().find("] Show Banner 99"), std::string::npos) << kept.back();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// A log file that cannot be made or written is one line on the terminal for the whole run, and every
// line still reaches the rest of the log.
TEST(LogFileTest, AFileThatCannotBeWrittenIsOneTerminalLineAndTheLogGoesOn) {
    ScratchFolder folder;
    const std::string blocker = folder.Write("a-file", "not a folder");
    fs::create_directories(folder.Path() + "/linked");
    fs::create_symlink(folder.Path() + "/elsewhere.log", folder.Path() + "/linked/quellix.log");
    const struct {
        const char* what;
        std::string path, said;
    } cases[] = {
        {"its folder cannot be made", blocker + "/quellix-mordu/quellix.log",
         "quellix: cannot make the folder of the log file " + blocker +
             "/quellix-mordu/quellix.log: Not a directory\n"},
        {"a link in its place", folder.Path() + "/linked/quellix.log",
         "quellix: cannot append to the log file " + folder.Path() +
             "/linked/quellix.log: Too many levels of symbolic links\n"},
    };
    const std::string console = folder.Path() + "/console.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture rest;
        {
            StderrTo terminal(console);
            const LogFile file(c.path);
            for (int n = 0; n < 20; ++n) Log::Error("Show Banner", Log::Channel::Diagnostic);
        }
        EXPECT_EQ(TextOf(console), c.said);
        EXPECT_EQ(rest.Count(LogCapture::Level::Error, "Show Banner"), 20);
    }
    EXPECT_FALSE(fs::exists(folder.Path() + "/elsewhere.log")) << "the link was followed";
}

}  // namespace
