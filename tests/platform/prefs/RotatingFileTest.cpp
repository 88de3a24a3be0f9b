#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/prefs/RotatingFile.h"
#include "tests/support/ScratchFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using support::ScratchFolder;

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "line 0007 ........\n", `bytes` long with its newline.
std::string Line(int n, size_t bytes) {
    std::string number = std::to_string(n);
    std::string text = "line " + std::string(4 - number.size(), '0') + number + " ";
    return text + std::string(bytes - text.size() - 1, '.') + "\n";
}

// However many lines go in, the file and its one old copy each stay within the cap, and together they
// hold the newest lines, whole and in order. A line longer than the cap is refused, with one line.
TEST(RotatingFileTest, RollsOverToOneOldFileAndKeepsEachWithinTheCap) {
    ScratchFolder folder;
    const std::string path = folder.Path() + "/events.jsonl";
    std::vector<std::string> reports;
    RotatingFile file(path, 100, "the events file", [&](const std::string& line) { reports.push_back(line); });
    for (int n = 0; n < 50; ++n) ASSERT_TRUE(file.Append(Line(n, 30)));
    EXPECT_LE(fs::file_size(path), 100u);
    EXPECT_LE(fs::file_size(RotatingFile::OldPath(path)), 100u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
    std::vector<std::string> kept = LinesOf(RotatingFile::OldPath(path));
    for (const std::string& line : LinesOf(path)) kept.push_back(line);
    ASSERT_EQ(kept.size(), 5u);  // three lines of 30 bytes to a file of 100: 45 to 47, then 48 and 49
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i] + "\n", Line(int(45 + i), 30));
    EXPECT_TRUE(reports.empty());

    EXPECT_FALSE(file.Append(std::string(100, 'x') + "\n"));
    EXPECT_FALSE(file.Append(std::string(200, 'y') + "\n"));
    EXPECT_EQ(reports, std::vector<std::string>{"Cannot append to the events file " + path +
                                                ": the line is longer than the file's cap of 100 bytes"});
    EXPECT_EQ(LinesOf(path).back() + "\n", Line(49, 30));
}

// A write the system cuts short or refuses (here a file-size limit, as a full disk would) leaves only
// whole lines in the file and is said once, and again when the reason changes. Run in a process of its
// own, which the limit is set on; it says what went wrong on its error stream.
void WriteUnderAFileSizeLimit(const std::string& path) {
    std::vector<std::string> reports;
    RotatingFile file(path, 1000, "the events file", [&](const std::string& line) { reports.push_back(line); });
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{75, 75};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const auto fail = [&](const char* what) {
        fprintf(stderr, "%s\n", what);
        for (const std::string& line : reports) fprintf(stderr, "%s\n", line.c_str());
        _exit(1);
    };
    if (!file.Append(Line(0, 30)) || !file.Append(Line(1, 30))) fail("the first lines were not written");
    if (file.Append(Line(2, 30)) || file.Append(Line(3, 30))) fail("a line past the limit was written");  // 15 fit
    if (LinesOf(path).size() != 2 || fs::file_size(path) != 60) fail("a half line stayed");
    const std::string cut = "Cannot append to the events file " + path + ": the line was cut short";
    if (reports != std::vector<std::string>{cut}) fail("not one line for two lines cut short");
    std::ofstream(path, std::ios::app) << std::string(15, '.');  // now at the limit: no byte fits
    if (file.Append(Line(4, 30)) || reports.size() != 2 ||
        reports.back() != "Cannot append to the events file " + path + ": File too large")
        fail("no new line for a new reason");
    _exit(0);
}

TEST(RotatingFileTest, AWriteThatFailsLeavesWholeLinesAndIsSaidOnce) {
    ScratchFolder folder;
    EXPECT_EXIT(WriteUnderAFileSizeLimit(folder.Path() + "/events.jsonl"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
