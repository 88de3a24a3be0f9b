#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/ScratchFolder.h"
#include "tests/tools/ToolProcess.h"

namespace tools {

using support::ScratchFolder;

namespace {

// The raw JSON text of a top-level field of a one-line object ("" when absent); enough for the
// tool's flat output, whose nested values hold no quotes or braces inside strings.
std::string Field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    size_t depth = 0, pos = 1;
    for (; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        if (depth == 0 && line.compare(pos, tag.size(), tag) == 0 && (line[pos - 1] == '{' || line[pos - 1] == ','))
            break;
    }
    if (pos >= line.size()) return "";
    size_t end = pos += tag.size();
    for (depth = 0; end < line.size(); ++end) {
        const char c = line[end];
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && depth-- == 0) break;
        if (c == ',' && depth == 0) break;
    }
    return line.substr(pos, end - pos);
}

double Number(const std::string& line, const std::string& key) {
    const std::string text = Field(line, key);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && *end == '\0') << key << " is not a number in " << line;
    return value;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The two words of a board whose filled cells are those for which filled(row, column) holds:
// cell k = row * 10 + column is bit 63 - k of f1 below 64 and bit 127 - k of f2 from 64 on.
template <typename Pred>
std::pair<std::string, std::string> Words(Pred filled) {
    uint64_t f1 = 0, f2 = 0;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            if (filled(row, column)) {
                const int k = row * 10 + column;
                (k < 64 ? f1 : f2) |= uint64_t{1} << (k < 64 ? 63 - k : 127 - k);
            }
    return {std::to_string(f1), std::to_string(f2)};
}

struct BadInput {
    std::vector<std::string> args;
    std::string named;  // what the error line must mention
};

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ExitsTwoWithOneLineNamingTheArgumentAndNothingOnStdout) {
    std::string command = "quellix-engine";
    for (const std::string& arg : GetParam().args) command += " '" + arg + "'";
    SCOPED_TRACE(command);
    const ToolProcess run = ToolProcess::Run(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    testing::Values(BadInput{{"eval", "11", "0", "0"}, "SIZE"}, BadInput{{"eval", "0", "0", "0"}, "SIZE"},
                    BadInput{{"eval", "ten", "0", "0"}, "SIZE"}, BadInput{{"eval", "10", "0x", "0"}, "F1"},
                    BadInput{{"eval", "10", "-1", "0"}, "F1"}, BadInput{{"eval", "10", "12z", "0"}, "F1"},
                    BadInput{{"eval", "10", " 1", "0"}, "F1"},
                    BadInput{{"eval", "10", "0", "18446744073709551616"}, "F2"},
                    BadInput{{"eval", "10", "0", "0x10000000000000000"}, "F2"},
                    // The low 28 bits of the second word hold no cell.
                    BadInput{{"eval", "10", "0", "0x1"}, "F2"}, BadInput{{"eval", "10", "0"}, "F2"},
                    BadInput{{"eval", "10", "0", "0", "5"}, "5"},
                    // A board of side 1 has no line to align: every evaluation would divide by zero.
                    BadInput{{"eval", "1", "0", "0"}, "SIZE"}, BadInput{{"single", "1", "0", "0", "0", "."}, "SIZE"},
                    BadInput{{"single", "10", "0", "0", "2147483648", "."}, "SCORE"},
                    // A score a placement could carry past int32_t; the engine's scores stay within 0..10^9.
                    BadInput{{"single", "10", "0", "0", "2147483647", "X"}, "SCORE"},
                    BadInput{{"best", "10", "0", "0", "1000000001", "R.H"}, "SCORE"},
                    BadInput{{"generate", "10", "0", "0", "-1"}, "SCORE"},
                    // A negative score before a dash word is still read as the SCORE, and refused as one.
                    BadInput{{"best", "10", "0", "0", "-5", "-.-"}, "SCORE"},
                    BadInput{{"single", "10", "0", "0", "1.5", "."}, "SCORE"},
                    BadInput{{"single", "10", "0", "0", "0", "Z"}, "PIECE"},
                    BadInput{{"single", "10", "0", "0", "0", ".."}, "PIECE"},
                    BadInput{{"best", "10", "0", "0", "0", "R."}, "PIECES"},
                    BadInput{{"best", "10", "0", "0", "0", "R.HH"}, "PIECES"},
                    BadInput{{"best", "10", "0", "0", "0", "RzH"}, "PIECES"},
                    // A word beginning with '-' is still the pieces word, checked like any other.
                    BadInput{{"best", "10", "0", "0", "0", "-T"}, "wrong count of pieces"},
                    BadInput{{"best", "10", "0", "0", "0", "-Tz"}, "unknown piece at position 3"},
                    BadInput{{"single", "10", "0", "0", "0", "-T"}, "wrong count of pieces"},
                    BadInput{{"generate", "10", "0", "0", "0", "--seed", "x"}, "--seed"},
                    BadInput{{"play", "--size", "1"}, "--size"}, BadInput{{"play", "--size", "11"}, "--size"},
                    BadInput{{"play", "--games", "0"}, "--games"}, BadInput{{"play", "--seed", "-1"}, "--seed"},
                    BadInput{{"play", "--record-crowded", "/nonexistent/dir/file"}, "--record-crowded"},
                    BadInput{{"bench", "--positions", "/nonexistent/file"}, "--positions"},
                    // The report checks its arguments before it plays or writes anything.
                    BadInput{{"report", "--size", "9", "--games", "1", "--out", "/dev/null/page"}, "--size"},
                    BadInput{{"report", "--size", "8", "--games", "0", "--out", "/dev/null/page"}, "--games"},
                    BadInput{{"report", "--size", "8", "--games", "1", "--seed", "-1", "--out", "/dev/null/page"},
                             "--seed"},
                    BadInput{{"report", "--games", "1", "--out", "/dev/null/page"}, "--size"},
                    BadInput{{"report", "--size", "8", "--games", "1"}, "--out"},
                    BadInput{{"report", "--size", "8", "--games", "1", "--out", "/dev/null"}, "--out"},
                    BadInput{{"report", "--size", "8", "--games", "1", "--out", "/dev/null/page"}, "--out"},
                    BadInput{{"play", "--bogus"}, "--bogus"},
                    BadInput{{"nosuch"},
                             "nosuch: no such command (the commands are eval, single, best, generate, play, bench and "
                             "report; see --help)"},
                    BadInput{{}, "command"}));

// ---- positions files ----------------------------------------------------------------------------------

constexpr size_t kMaxLineBytes = 256;
constexpr size_t kMaxFileBytes = size_t{1} << 20;

struct BadPositions {
    std::string name;
    std::function<std::string(const ScratchFolder&)> file;  // makes the file, returns its path
    std::string named;  // what the error line must mention besides it
};

class BadPositionsTest : public testing::TestWithParam<BadPositions> {};

TEST_P(BadPositionsTest, ExitsTwoWithOneLineNamingTheFileAndNothingOnStdout) {
    const ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string path = GetParam().file(folder);
    const ToolProcess run = ToolProcess::Run({"bench", "--positions", path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("--positions '" + path + "'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPositionsTest,
    testing::Values(
        // Only a regular file has an end: a device or a FIFO may never give one, a folder has no lines.
        BadPositions{"Device", [](const ScratchFolder&) { return std::string("/dev/zero"); }, "not a regular file"},
        BadPositions{"Folder", [](const ScratchFolder& f) { return f.Path(); }, "not a regular file"},
        BadPositions{"Fifo",
                     [](const ScratchFolder& f) {
                         std::string path = f.Path() + "/fifo";
                         EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
                         return path;
                     },
                     "not a regular file"},
        BadPositions{"LongLine",
                     [](const ScratchFolder& f) {
                         return f.Write("long", "10 0 0 0\n#" + std::string(kMaxLineBytes, '#') + "\n");
                     },
                     ":2: a line longer than 256 bytes"},
        BadPositions{"LargeFile",
                     [](const ScratchFolder& f) {
                         std::string path = f.Write("large", "10 0 0 0\n");
                         std::filesystem::resize_file(path, kMaxFileBytes + 1);
                         return path;
                     },
                     "larger than 1048576 bytes"},
        // The same checks as the board arguments.
        BadPositions{"CellBitsOfF2", [](const ScratchFolder& f) { return f.Write("f2", "10 0 0 0\n10 0 0x1 0\n"); },
                     ":2: invalid F2 '0x1'"},
        BadPositions{"SizeOne", [](const ScratchFolder& f) { return f.Write("one", "1 0 0 0\n"); },
                     ":1: invalid SIZE '1'"},
        BadPositions{"SizeEleven", [](const ScratchFolder& f) { return f.Write("eleven", "11 0 0 0\n"); },
                     ":1: invalid SIZE '11'"},
        BadPositions{"ScoreAboveTheBound",
                     [](const ScratchFolder& f) { return f.Write("score", "10 0 0 1000000001\n"); },
                     ":1: invalid SCORE '1000000001'"},
        BadPositions{"NegativeScore", [](const ScratchFolder& f) { return f.Write("negative", "10 0 0 -1\n"); },
                     ":1: invalid SCORE '-1'"}),
    [](const testing::TestParamInfo<BadPositions>& testInfo) { return testInfo.param.name; });

TEST(QuellixEngine, BenchTakesLinesAndFilesUpToTheirCaps) {
    const ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // One position on a line of exactly 256 bytes, then comment lines up to exactly 1 MiB.
    std::string content = "10 0 0 0 #";
    content += std::string(kMaxLineBytes - content.size(), '#') + "\n";
    while (content.size() < kMaxFileBytes)
        content += std::string(std::min(kMaxLineBytes, kMaxFileBytes - content.size()) - 1, '#') + "\n";
    ASSERT_EQ(content.size(), kMaxFileBytes);
    const ToolProcess run = ToolProcess::Run({"bench", "--positions", folder.Write("full", content)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "positions"), "2");
}

// ---- writes ------------------------------------------------------------------------------------------

struct Unwritable {
    std::vector<std::string> args;
    std::string stdoutPath;  // "" collects standard output
    std::string error;  // the whole of stderr
};

class UnwritableTest : public testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableTest, ExitsOneWithOneLineNamingWhatCouldNotBeWritten) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "this machine has no /dev/full";
    std::string command = "quellix-engine";
    for (const std::string& arg : GetParam().args) command += " " + arg;
    SCOPED_TRACE(command);
    const ToolProcess run = ToolProcess::Run(GetParam().args, GetParam().stdoutPath);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, GetParam().error);
}

const std::string kStdoutFull = "quellix-engine: cannot write to standard output: No space left on device\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableTest,
    testing::Values(Unwritable{{"eval", "10", "0", "0"}, "/dev/full", kStdoutFull},
                    Unwritable{{"single", "10", "0", "0", "0", "."}, "/dev/full", kStdoutFull},
                    Unwritable{{"best", "10", "0", "0", "0", "R.H"}, "/dev/full", kStdoutFull},
                    Unwritable{{"generate", "10", "0", "0", "0", "--seed", "1"}, "/dev/full", kStdoutFull},
                    Unwritable{{"play", "--size", "8", "--seed", "1", "--games", "3"}, "/dev/full", kStdoutFull},
                    Unwritable{{"bench"}, "/dev/full", kStdoutFull}, Unwritable{{"--help"}, "/dev/full", kStdoutFull},
                    Unwritable{{"--version"}, "/dev/full", kStdoutFull},
                    Unwritable{{"best", "--help"}, "/dev/full", kStdoutFull},
                    Unwritable{{"play", "--size", "8", "--seed", "1", "--record-crowded", "/dev/full"},
                               "",
                               "quellix-engine: cannot write the records to /dev/full: No space left on device\n"}));

TEST(QuellixEngine, HelpGoesToStdoutWithExitZero) {
    const ToolProcess run = ToolProcess::Run({"best", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("PIECES"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

// The help is written for the tool's users: it names no function of the engine (a CamelCase word).
TEST(QuellixEngine, HelpNamesNoInternalFunction) {
    const std::regex internalName(R"([A-Z][a-z]+[A-Z][A-Za-z]*)");
    for (const char* command : {"", "eval", "single", "best", "generate", "play", "bench", "report"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args{"--help"};
        if (*command != '\0') args.insert(args.begin(), command);
        const ToolProcess run = ToolProcess::Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::smatch found;
        EXPECT_FALSE(std::regex_search(run.out, found, internalName)) << found.str() << " in\n" << run.out;
    }
}

TEST(QuellixEngine, AcceptsTheWholeRangeOfEachArgument) {
    // Every word bit of f1 is a cell; 0X is hexadecimal too; the 5 x 5 'X' passes.
    ToolProcess run = ToolProcess::Run({"eval", "10", "18446744073709551615", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "bitcount"), "64");
    run = ToolProcess::Run({"eval", "10", "0XFFFFFFFFFFFFFFFF", "0xfffffffff0000000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "bitcount"), "100");
    run = ToolProcess::Run({"single", "10", "0", "0", "999999000", "X"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "piece"), "\"X\"");
    EXPECT_EQ(Field(Field(run.out, "board"), "score"), "999999025");
    // The highest score passes, and the placement's points stop at it.
    run = ToolProcess::Run({"best", "10", "0", "0", "1000000000", "XOH"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(Field(run.out, "board"), "score"), "1000000000");
    // The smallest board evaluates to numbers (JSON has no NaN: one would read null).
    run = ToolProcess::Run({"eval", "2", "0", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* term : {"evaluate", "alignments", "compact"}) EXPECT_NE(Field(run.out, term), "null") << term;
    run = ToolProcess::Run({"single", "2", "0", "0", "0", "."});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(Field(run.out, "board"), "score"), "1") << "the piece is on the board: " << run.out;
}

TEST(QuellixEngine, EvalPrintsTheExactEvaluation) {
    ToolProcess run = ToolProcess::Run({"eval", "10", "0", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "{\"evaluate\":105.0,\"alignments\":0.0,\"compact\":1.0,\"bitcount\":0}\n");

    // A size-8 board as the engine builds it: columns 8 and 9 of every row and rows 8 and 9 filled.
    // free = 28, no alignment, and Compact = 27/56 worked out in single precision.
    const auto [f1, f2] = Words([](int row, int column) { return row >= 8 || column >= 8; });
    run = ToolProcess::Run({"eval", "8", f1, f2});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Number(run.out, "evaluate"), 28.0 + 5.0 * static_cast<double>(27.0f / 56.0f)) << run.out;
    // Every bit, in the fewest digits that read back as it (here all 17 are needed).
    EXPECT_EQ(Field(run.out, "evaluate"), "30.410714328289032");
    EXPECT_EQ(Field(run.out, "bitcount"), "36");
    // One that fewer digits hold is written with those, not padded out to 17 (93.588888769679599).
    run = ToolProcess::Run({"best", "10", "0", "0", "0", "R.H"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "eval"), "93.5888887696796");
}

TEST(QuellixEngine, SingleAndBestReportMovesAndBoards) {
    ToolProcess run = ToolProcess::Run({"single", "10", "0", "0", "0", "O"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "row"), "0");
    EXPECT_EQ(Field(run.out, "column"), "0");
    EXPECT_NEAR(Number(run.out, "eval"), 95.7333334, 1e-7);
    EXPECT_EQ(Field(run.out, "board"), "{\"f1\":\"0xe0380e0000000000\",\"f2\":\"0x0000000000000000\",\"score\":9}");
    EXPECT_EQ(Field(run.out, "nevals"), "64");

    run = ToolProcess::Run({"best", "10", "0", "0", "0", "R.H"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(run.out, "pieces"), "[\"H\",\"R\",\".\"]");
    EXPECT_EQ(Field(run.out, "positions"),
              "[{\"row\":0,\"column\":0},{\"row\":1,\"column\":0},{\"row\":1,\"column\":3}]");
    EXPECT_NEAR(Number(run.out, "eval"), 93.5888888, 1e-7);
    EXPECT_EQ(Field(Field(run.out, "board"), "score"), "11");
}

TEST(QuellixEngine, PlayIsDeterministicForASeedAndRecordsCrowdedBoards) {
    // Games on the 8 x 8 board are short enough for a test; they take the same path as 10 x 10 ones.
    char recordPath[] = "/tmp/quellix-crowded-XXXXXX";
    const int fd = mkstemp(recordPath);
    ASSERT_GE(fd, 0);
    close(fd);
    const ToolProcess first =
        ToolProcess::Run({"play", "--size", "8", "--seed", "7", "--games", "2", "--record-crowded", recordPath});
    const ToolProcess second = ToolProcess::Run({"play", "--size", "8", "--seed", "7", "--games", "2"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;

    const std::regex game(R"(\{"game":[12],"score":\d+,"pieces_placed":\d+,"lines_cleared":\d+,"deals":\d+\})");
    // The mean of whole scores to a hundredth, the time to the microsecond.
    const std::regex summary(R"(\{"games":2,"mean_score":\d+(\.\d{1,2})?,"max_score":\d+,"time_ms":\d+(\.\d{1,3})?\})");
    const std::vector<std::string> a = Lines(first.out), b = Lines(second.out);
    ASSERT_EQ(a.size(), 3u) << first.out;
    ASSERT_EQ(b.size(), 3u) << second.out;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(std::regex_match(a[i], game)) << a[i];
        EXPECT_EQ(a[i], b[i]);
        EXPECT_GT(Number(a[i], "deals"), 1);
    }
    EXPECT_TRUE(std::regex_match(a[2], summary)) << a[2];
    EXPECT_EQ(Field(a[2], "mean_score"), Field(b[2], "mean_score"));
    EXPECT_EQ(Number(a[2], "max_score"), std::max(Number(a[0], "score"), Number(a[1], "score")));

    // Every recorded board is one of size 8 with at least 60 filled cells, in the positions format.
    std::ifstream recorded(recordPath);
    int count = 0;
    for (std::string line; std::getline(recorded, line); ++count) {
        unsigned size = 0;
        unsigned long long f1 = 0, f2 = 0;
        int score = 0;
        char rest = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%u 0x%16llx 0x%16llx %d%c", &size, &f1, &f2, &score, &rest), 4) << line;
        EXPECT_EQ(size, 8u);
        EXPECT_GE(__builtin_popcountll(f1) + __builtin_popcountll(f2), 60) << line;
    }
    EXPECT_GT(count, 0);
    std::remove(recordPath);
}

TEST(QuellixEngine, PlayTakesTheSizesBelowTenToo) {
    // Size 10 is the default, and its games run long in the dev build: the sizes below it are enough
    // to show that --size takes the whole range.
    for (int size = 2; size <= 9; ++size) {
        SCOPED_TRACE(testing::Message() << "--size " << size);
        const ToolProcess run = ToolProcess::Run({"play", "--size", std::to_string(size), "--seed", "3"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        EXPECT_GE(Number(lines[0], "deals"), 1);
        EXPECT_GE(Number(lines[0], "score"), 0);
    }
}

// The evaluation count of `bench` is the build's signature: the same on every machine and in every
// build type for the same engine. A change of the evaluation, the search or the generation that moves
// it must be deliberate: run `build/release/tools/quellix-engine bench`, check that the dev build prints
// the same count, write the new count here, in scripts/test (its run on a baseline processor) and in
// README.md, and say in the commit why it moved.
constexpr const char* kBenchEvaluations = "137897";

TEST(QuellixEngine, BenchRunsTheBuiltInPositionsWithThePinnedEvaluationCount) {
    const ToolProcess builtIn = ToolProcess::Run({"bench"});
    ASSERT_EQ(builtIn.exitCode, 0) << builtIn.err;
    // The empty board and the 50 crowded positions.
    EXPECT_EQ(Field(builtIn.out, "positions"), "51");
    EXPECT_EQ(Field(builtIn.out, "evaluations"), kBenchEvaluations);
    // Its times to the microsecond and the nanosecond.
    EXPECT_TRUE(
        std::regex_match(builtIn.out, std::regex(R"(.*"elapsed_ms":\d+(\.\d{1,3})?,"mean_us":\d+(\.\d{1,3})?\}\n)")))
        << builtIn.out;

    // The built-in table holds the boards of the positions file, so both do the same work.
    const ToolProcess fromFile =
        ToolProcess::Run({"bench", "--positions", std::string(QUELLIX_TEST_DATA) + "/crowded_positions.txt"});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(Field(fromFile.out, "positions"), "51");
    EXPECT_EQ(Field(fromFile.out, "evaluations"), kBenchEvaluations);
}

TEST(QuellixEngine, TheProgramNamesNoFileOfTheSourceTree) {
    // The tool runs wherever it is copied: nothing in it points into the test data.
    std::ifstream binary(QUELLIX_ENGINE_BINARY, std::ios::binary);
    ASSERT_TRUE(binary);
    const std::string bytes{std::istreambuf_iterator<char>(binary), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.find(QUELLIX_TEST_DATA), std::string::npos);
}

struct PieceWord {
    std::vector<std::string> args;
    std::string pieces;  // the pieces the move must place, in any order
};

class PieceWordTest : public testing::TestWithParam<PieceWord> {};

// '-' is a piece: a pieces word that begins with it is the positional argument, never an option.
TEST_P(PieceWordTest, IsReadAsPiecesWhateverItsFirstCharacter) {
    const ToolProcess run = ToolProcess::Run(GetParam().args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string placed = Field(run.out, GetParam().args[0] == "best" ? "pieces" : "piece");
    std::string characters;  // "-" or ["J","-","T"] without the JSON punctuation
    for (const char c : placed)
        if (std::string_view("[]\",").find(c) == std::string_view::npos) characters += c;
    std::string expected = GetParam().pieces;
    std::sort(characters.begin(), characters.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(characters, expected) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, PieceWordTest,
                         testing::Values(PieceWord{{"single", "10", "0", "0", "0", "-"}, "-"},
                                         PieceWord{{"best", "10", "0", "0", "0", "-TJ"}, "-TJ"},
                                         PieceWord{{"best", "10", "0", "0", "0", "--T"}, "--T"},
                                         PieceWord{{"best", "10", "0", "0", "0", "---"}, "---"},
                                         PieceWord{{"best", "10", "0", "0", "0", "_--"}, "_--"},
                                         // An end-of-options mark written by hand changes nothing.
                                         PieceWord{{"best", "10", "0", "0", "0", "--", "-TJ"}, "-TJ"},
                                         PieceWord{{"single", "10", "0", "0", "--", "0", "-"}, "-"}));

}  // namespace

}  // namespace tools
