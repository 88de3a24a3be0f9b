#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/main/CommandLineOptions.h"
#include "tests/app/main/QuellixProcess.h"

namespace app {

namespace {

std::optional<CommandLineOptions> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "quellix");
    std::string help;
    return CommandLineOptions::Parse(int(args.size()), args.data(), error, help);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto o = Parse({"--data-dir", "/tmp/x", "--board", "8", "--canvas", "1080x1920", "--headless", "--fps",
                          "--screenshot", "a.png"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->board, 8);
    EXPECT_EQ(o->canvasWidth, 1080);
    EXPECT_EQ(o->canvasHeight, 1920);
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->fps);
    EXPECT_EQ(o->screenshot, "a.png");
    const auto window = Parse({"--frame-times", "times.json", "--board", "8"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->frameTimes, "times.json");
}

TEST(CommandLine, ReadsTheAutoplayOptions) {
    std::string error;
    const auto o = Parse(
        {"--autoplay", "3", "--seed", "18446744073709551615", "--bot", "random", "--items", "off", "--board", "8"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay, 3);
    EXPECT_FALSE(o->botItems);
    EXPECT_EQ(o->seed, 18446744073709551615ULL);
    EXPECT_EQ(o->bot, CommandLineOptions::Bot::Random);
    const auto defaults = Parse({"--autoplay", "1"}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->bot, CommandLineOptions::Bot::Best);
    EXPECT_TRUE(defaults->botItems);
    EXPECT_FALSE(defaults->seed);
}

TEST(CommandLine, DefaultsAreTheTenByTenBoardOnThePhoneCanvas) {
    std::string error;
    const auto o = Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->board, 10);
    EXPECT_EQ(o->canvasWidth, 720);
    EXPECT_EQ(o->canvasHeight, 1280);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->fps);
    EXPECT_TRUE(o->screenshot.empty());
    EXPECT_TRUE(o->frameTimes.empty());
}

struct BadLine {
    const char* arguments;
    std::string error;  // the one line, after "quellix: "
    friend void PrintTo(const BadLine& line, std::ostream* out) { *out << '"' << line.arguments << '"'; }
};

class BadOptions : public ::testing::TestWithParam<BadLine> {};

// Each bad command line ends the game with exit code 2 and exactly one line that names the option and
// says what it takes.
TEST_P(BadOptions, ExitWithCodeTwoAndOneLineSayingWhatTheOptionTakes) {
    const QuellixProcess run = QuellixProcess::Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_EQ(run.errors, std::string("quellix: ") + GetParam().error + "\n");
}

const std::string kCanvas =
    "--canvas: expected WIDTHxHEIGHT, a width from 525 and a height from 500, each to 10000 (e.g. 720x1280), got ";
const std::string kAutoplayTakes = "--autoplay: expected a whole number from 1 to 1000000, got ";
const std::string kSeedTakes = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
const std::string kNoSuchOption =
    ": no such option (the options are --data-dir, --board, --canvas, --headless, --fps, --screenshot, --autoplay, "
    "--seed, --bot, --items, --frame-times, --reminders, --help and --version)";

INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(
        BadLine{"--board 9", "--board: expected 10 or 8, got 9"},
        BadLine{"--board ten", "--board: expected 10 or 8, got ten"},
        BadLine{"--board", "--board: expected 10 or 8, got nothing"},
        BadLine{"--board 8 --board 10", "--board: expected 10 or 8 once, given 2 times"},
        BadLine{"--canvas 720", kCanvas + "720"}, BadLine{"--canvas 0x1280", kCanvas + "0x1280"},
        BadLine{"--canvas 720x-5", kCanvas + "720x-5"}, BadLine{"--canvas 10001x1280", kCanvas + "10001x1280"},
        // Canvases the game cannot lay out: the board and its frame need 525 across, the dialogs 500 up.
        BadLine{"--canvas 1x1", kCanvas + "1x1"}, BadLine{"--canvas 10x10", kCanvas + "10x10"},
        BadLine{"--canvas 30x1280", kCanvas + "30x1280"}, BadLine{"--canvas 524x1280", kCanvas + "524x1280"},
        BadLine{"--canvas 1x10000", kCanvas + "1x10000"}, BadLine{"--canvas 720x499", kCanvas + "720x499"},
        BadLine{"--autoplay 0", kAutoplayTakes + "0"}, BadLine{"--autoplay 1000001", kAutoplayTakes + "1000001"},
        BadLine{"--autoplay 99999999999", kAutoplayTakes + "99999999999"},
        BadLine{"--autoplay -3", kAutoplayTakes + "-3"}, BadLine{"--autoplay", kAutoplayTakes + "nothing"},
        BadLine{"--autoplay 1 --seed x", kSeedTakes + "x"}, BadLine{"--autoplay 1 --seed -1", kSeedTakes + "-1"},
        BadLine{"--autoplay 1 --seed 18446744073709551616", kSeedTakes + "18446744073709551616"},
        BadLine{"--autoplay 1 --bot smart", "--bot: expected best or random, got smart"},
        BadLine{"--seed 1", "--seed: only with --autoplay"}, BadLine{"--bot random", "--bot: only with --autoplay"},
        BadLine{"--items off", "--items: only with --autoplay"},
        BadLine{"--autoplay 1 --items no", "--items: expected on or off, got no"},
        BadLine{"--autoplay 1 --screenshot a.png", "--screenshot: not with --autoplay"},
        BadLine{"--screenshot", "--screenshot: expected a file name, got nothing"},
        BadLine{"--data-dir", "--data-dir: expected a folder, got nothing"},
        BadLine{"--reminders --board 8", "--reminders: not with --board"},
        BadLine{"--reminders --headless", "--reminders: not with --headless"},
        BadLine{"--frame-times", "--frame-times: expected a file name, got nothing"},
        BadLine{"--frame-times a.json --frame-times b.json", "--frame-times: expected a file name once, given 2 times"},
        BadLine{"--headless --frame-times t.json", "--frame-times: only with the window, not with --headless"},
        BadLine{"--frame-times t.json --screenshot a.png", "--frame-times: not with --screenshot"},
        BadLine{"--reminders --frame-times t.json", "--reminders: not with --frame-times"},
        BadLine{"--bogus", "--bogus" + kNoSuchOption},
        BadLine{"extra", "extra: unexpected argument (quellix takes options only; see --help)"},
        BadLine{"--board 8 9", "9: unexpected argument (quellix takes options only; see --help)"}));

TEST(CommandLine, HelpListsEveryOptionWithWhatItTakes) {
    const QuellixProcess run = QuellixProcess::Run("--help");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const char* option : {"--data-dir DIR", "--board 10|8", "--canvas WIDTHxHEIGHT", "--screenshot FILE",
                               "--autoplay N", "--frame-times FILE", "--headless", "--fps", "--reminders"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option << " is not in\n" << run.output;
    // The log file's place follows the XDG state folder, which the test run sets.
    EXPECT_NE(run.output.find("Log file: /tmp/"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("-state/quellix-mordu/quellix.log\n  every line of the log, at most 1 MiB"),
              std::string::npos)
        << run.output;
}

// Each program names itself and the project's version, which is the AppStream metadata's release too.
TEST(CommandLine, VersionIsTheProjectsInBothProgramsAndTheMetadata) {
    const std::pair<std::string, std::string> programs[] = {{QUELLIX_BINARY, "quellix"},
                                                            {QUELLIX_ENGINE_BINARY, "quellix-engine"}};
    for (const auto& [program, name] : programs) {
        SCOPED_TRACE(name);
        const QuellixProcess run = QuellixProcess::RunProgram(program, "--version");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, name + " " + QUELLIX_PROJECT_VERSION + "\n");
        EXPECT_EQ(run.errors, "");
    }
#ifdef QUELLIX_METAINFO
    std::ifstream in(QUELLIX_METAINFO);
    const std::string metainfo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch release;
    ASSERT_TRUE(std::regex_search(metainfo, release, std::regex(R"re(<release version="([^"]*)")re"))) << metainfo;
    EXPECT_EQ(release[1], QUELLIX_PROJECT_VERSION);
#else
    GTEST_SKIP() << "the build makes no install files, so no AppStream metadata";
#endif
}

// What is asked for on standard output and cannot be written there is no success: one line says what
// failed, and the exit code is 1.
TEST(CommandLine, OutputThatCannotBeWrittenIsOneLineAndExitCodeOne) {
    const std::string folder = std::filesystem::temp_directory_path() / ("quellix-full-" + std::to_string(::getpid()));
    for (const std::string& arguments :
         {std::string("--help"), std::string("--version"), "--reminders --data-dir " + folder}) {
        SCOPED_TRACE(arguments);
        // The game's standard output goes to the full device: the shell puts it there and runs the game.
        const QuellixProcess run = QuellixProcess::Run(
            arguments, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy sh -c 'exec \"$0\" \"$@\" >/dev/full'");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, "quellix: cannot write to standard output: No space left on device\n");
    }
    std::filesystem::remove_all(folder);
}

// The smallest canvas accepted is one the game lays out: its scene opens and its picture is taken.
TEST(CommandLine, TheSmallestCanvasIsLaidOut) {
    namespace fs = std::filesystem;
    const fs::path stem = fs::temp_directory_path() / ("quellix-small-canvas-" + std::to_string(::getpid()));
    fs::remove_all(stem);
    for (const char* board : {"10", "8"}) {
        SCOPED_TRACE(board);
        const QuellixProcess run = QuellixProcess::Run("--canvas 525x500 --board " + std::string(board) +
                                                       " --data-dir " + (stem / board).string() + " --screenshot " +
                                                       (stem / (std::string(board) + ".png")).string());
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(fs::exists(stem / (std::string(board) + ".png")));
    }
    fs::remove_all(stem);
}

// The window, stopped as a launcher stops it, writes its frame times: one JSON object to the file named
// and one info line in the log; a file that cannot be written is one line and exit code 1.
TEST(CommandLine, TheWindowWritesItsFrameTimesAtExit) {
    namespace fs = std::filesystem;
    const fs::path stem = fs::temp_directory_path() / ("quellix-frame-times-" + std::to_string(::getpid()));
    fs::remove_all(stem);
    fs::create_directories(stem);
    const std::string file = (stem / "times.json").string();
    // `timeout` sends SIGTERM after 6 s of the window running on SDL's invisible drivers, and passes on the
    // game's exit code. On a loaded machine the sanitized build's start alone can take 3 s of those.
    const std::string window =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUELLIX_LOG=info timeout --preserve-status -s TERM 6";
    const QuellixProcess run =
        QuellixProcess::Run("--data-dir " + (stem / "data").string() + " --frame-times " + file, window);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << "no " << file;
    const auto json = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(json.is_object()) << line;
    EXPECT_GE(json["frames"].get<int>(), 3) << line;
    for (const char* figure : {"work_ms", "interval_ms"}) {
        const double median = json[figure]["median"], p99 = json[figure]["p99"], max = json[figure]["max"];
        EXPECT_GT(median, 0.0) << line;
        EXPECT_LE(median, p99) << line;
        EXPECT_LE(p99, max) << line;
    }
    const std::string summary = "Window: " + std::to_string(json["frames"].get<int>()) + " frames drawn, work median ";
    EXPECT_NE(run.errors.find(summary), std::string::npos) << run.errors;

    const std::string nowhere = (stem / "no-folder" / "times.json").string();
    const QuellixProcess failed =
        QuellixProcess::Run("--data-dir " + (stem / "data").string() + " --frame-times " + nowhere,
                            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 2");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.errors, "quellix: --frame-times: cannot write " + nowhere + ": No such file or directory\n");
    fs::remove_all(stem);
}

// Asking for the window where there is no display: one line says so, before any library's complaint
// reaches the terminal, and nothing is written, not even the data folder's store.
TEST(CommandLine, WithoutADisplayTheWindowSaysSoInOneLineAndWritesNothing) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("quellix-no-display-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const QuellixProcess run = QuellixProcess::Run(
        "--data-dir " + data.string(),
        "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "quellix: no display available (set DISPLAY or WAYLAND_DISPLAY, or use --headless)\n");
    EXPECT_TRUE(!fs::exists(data) || fs::is_empty(data)) << "something was written in " << data;
    fs::remove_all(data);
}

// A data folder that cannot be made could never keep a save: whatever was asked of the game, it stops
// with exit code 1 and one line naming the folder, instead of playing a game it would lose.
struct UnmakeableFolder {
    const char* place;  // where, under a plain file, the folder is asked for
    const char* arguments;  // what the game was asked to do there
};
class UnmakeableDataFolder : public ::testing::TestWithParam<UnmakeableFolder> {};

TEST_P(UnmakeableDataFolder, ExitsWithCodeOneAndOneLineNamingTheFolder) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("quellix-plain-file-" + std::to_string(::getpid()));
    std::ofstream(file) << "not a folder";
    const std::string folder = file.string() + GetParam().place;
    const fs::path picture = file.string() + ".png";
    const QuellixProcess run =
        QuellixProcess::Run("--data-dir " + folder + " " + GetParam().arguments + " " +
                            (std::string(GetParam().arguments) == "--screenshot" ? picture.string() : ""));
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(run.errors, "quellix: cannot create the data folder " + folder + ": Not a directory\n");
    EXPECT_FALSE(fs::exists(picture));
    fs::remove(file);
    fs::remove(picture);
}

INSTANTIATE_TEST_SUITE_P(EveryWayToStart, UnmakeableDataFolder,
                         ::testing::Values(UnmakeableFolder{"", "--screenshot"},
                                           UnmakeableFolder{"/data", "--screenshot"},
                                           UnmakeableFolder{"/data", "--headless --autoplay 1 --seed 1"},
                                           UnmakeableFolder{"/a/b", "--headless --autoplay 1 --board 8 --seed 1"}));

}  // namespace

}  // namespace app
