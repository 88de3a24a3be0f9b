#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <unistd.h>

#include "game/common/SavedGameKeys.h"
#include "platform/prefs/Prefs.h"
#include "tests/app/main/QuellixProcess.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The JSON objects of an autoplay run's output, one per line.
std::vector<json> Lines(const std::string& output) {
    std::vector<json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// The games' lines, and the summary without its wall-clock figures: what a seed decides.
std::vector<json> SeededPart(const std::string& output) {
    std::vector<json> lines = Lines(output);
    if (!lines.empty()) {
        lines.back().erase("wall_seconds");
        lines.back().erase("speed");
    }
    return lines;
}

QuellixProcess Autoplay(const std::string& arguments) { return QuellixProcess::Run("--headless " + arguments); }

// A folder of this test's own, empty, removed afterwards.
class AutoplayFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quellix-autoplay-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

struct SeedCase {
    const char* bot;
    const char* board;
    const char* games;
    int processor;  // which of the processors the test may use, counted round
    friend void PrintTo(const SeedCase& c, std::ostream* out) { *out << c.bot << " on " << c.board; }
};

class AutoplaySeed : public ::testing::TestWithParam<SeedCase> {};

// The n-th of the processors this test may run on, counted round.
int Processor(int n) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) == 0) return 0;
    n %= CPU_COUNT(&allowed);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed) && n-- == 0) return cpu;
    return 0;
}

// Whatever the worker's timing, a seed plays the same games: the same lines every time, other lines
// for another seed. The runs go at the same time on one processor, so that their workers are slowed
// and hurried unevenly.
TEST_P(AutoplaySeed, TheSameSeedPlaysTheSameGamesAndAnotherSeedOthers) {
    const SeedCase& c = GetParam();
    const std::string run = std::string("--headless --bot ") + c.bot + " --board " + c.board + " --autoplay " + c.games;
    const std::string crowded =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c " + std::to_string(Processor(c.processor));
    std::vector<std::future<QuellixProcess>> runs;
    for (const char* seed : {"5", "5", "5", "6"})
        runs.push_back(std::async(std::launch::async,
                                  [&, seed] { return QuellixProcess::Run(run + " --seed " + seed, crowded); }));
    std::vector<QuellixProcess> done;
    done.reserve(runs.size());
    for (auto& r : runs) done.push_back(r.get());
    for (const QuellixProcess& p : done) ASSERT_EQ(p.exitCode, 0) << p.errors;
    ASSERT_EQ(Lines(done[0].output).size(), size_t(std::stoi(c.games)) + 1) << done[0].output;
    EXPECT_EQ(SeededPart(done[0].output), SeededPart(done[1].output));
    EXPECT_EQ(SeededPart(done[0].output), SeededPart(done[2].output));
    EXPECT_NE(SeededPart(done[0].output), SeededPart(done[3].output));
}

INSTANTIATE_TEST_SUITE_P(Table, AutoplaySeed,
                         ::testing::Values(SeedCase{"random", "10", "3", 0}, SeedCase{"best", "8", "1", 1}));

// The summary is made of the games' lines: their count, the sum of their pieces, the median and the
// mean of their scores and their item uses; each game line holds exactly its seven figures.
TEST(Autoplay, TheSummaryAddsUpTheGamesLines) {
    const QuellixProcess run = Autoplay("--board 8 --autoplay 4 --seed 3 --bot random");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<json> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 5u) << run.output;
    std::vector<int> scores;
    int pieces = 0;
    std::array<int, 3> items{};
    for (int i = 0; i < 4; ++i) {
        const json& game = lines[size_t(i)];
        EXPECT_EQ(game.size(), 7u) << game;
        EXPECT_EQ(game["game"], i + 1);
        EXPECT_GT(game["pieces"].get<int>(), 0) << game;
        EXPECT_GE(game["deals"].get<int>() * 3, game["pieces"].get<int>()) << game;
        EXPECT_GT(game["game_seconds"].get<double>(), 0.0) << game;
        scores.push_back(game["score"]);
        pieces += game["pieces"].get<int>();
        for (size_t item = 0; item < 3; ++item) items[item] += game["items"][item].get<int>();
    }
    const json& summary = lines.back();
    EXPECT_EQ(summary["games"], 4);
    EXPECT_EQ(summary["total_pieces"], pieces);
    EXPECT_EQ(summary["items_used"], json(items));
    std::sort(scores.begin(), scores.end());
    EXPECT_DOUBLE_EQ(summary["median_score"].get<double>(), (scores[1] + scores[2]) / 2.0);
    EXPECT_NEAR(summary["mean_score"].get<double>(), (scores[0] + scores[1] + scores[2] + scores[3]) / 4.0, 0.001);
    EXPECT_EQ(summary["bot"], "random");
    EXPECT_EQ(summary["board"], 8);
    EXPECT_EQ(summary["seed"], 3);
}

// With the ads on, as in the game (an interstitial after every game over, a rewarded video for change
// blocks and the bomb), the bot gets through its games and uses every item of the bar; with --items off
// it uses none.
TEST(Autoplay, TheBotUsesEveryItemWhenItWouldOtherwiseLose) {
    const QuellixProcess run = Autoplay("--board 8 --autoplay 20 --seed 2 --bot random");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const json summary = Lines(run.output).back();
    for (size_t item = 0; item < 3; ++item) EXPECT_GE(summary["items_used"][item].get<int>(), 1) << summary;
    const QuellixProcess without = Autoplay("--board 8 --autoplay 3 --seed 2 --bot random --items off");
    ASSERT_EQ(without.exitCode, 0) << without.errors;
    EXPECT_EQ(Lines(without.output).back()["items_used"], json::array({0, 0, 0}));
}

#ifdef QUELLIX_ENGINE_BINARY
// Through the scene, the best bot's first game (played without items) is the game the engine plays
// alone with the same seed (quellix-engine play): the pointer drags place every piece where the search
// put it, and the board of cells adds and loses nothing.
TEST(Autoplay, TheBestBotsFirstGameIsTheEnginesOwnGame) {
    for (const char* seed : {"1", "2"}) {
        const QuellixProcess run =
            Autoplay(std::string("--board 8 --autoplay 1 --bot best --items off --seed ") + seed);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const std::string engineOut =
            (fs::temp_directory_path() / ("quellix-engine-" + std::to_string(::getpid()))).string();
        const std::string command =
            std::string(QUELLIX_ENGINE_BINARY) + " play --size 8 --games 1 --seed " + seed + " >" + engineOut;
        ASSERT_EQ(std::system(command.c_str()), 0);
        const json engine = Lines(QuellixProcess::Slurp(engineOut)).front();
        const json game = Lines(run.output).front();
        EXPECT_EQ(game["score"], engine["score"]) << "seed " << seed;
        EXPECT_EQ(game["pieces"], engine["pieces_placed"]) << "seed " << seed;
        EXPECT_EQ(game["lines"], engine["lines_cleared"]) << "seed " << seed;
        EXPECT_EQ(game["deals"], engine["deals"]) << "seed " << seed;
    }
}
#endif

// The window plays at the game's own pace, the same game as without a window (its clock is real
// time, so only the game's seconds differ).
TEST(Autoplay, TheWindowPlaysTheSameGameAtTheGamesOwnPace) {
    const std::string run = "--board 8 --autoplay 1 --seed 16 --bot random";  // a short game
    const QuellixProcess window = QuellixProcess::Run(run);
    const QuellixProcess headless = Autoplay(run);
    ASSERT_EQ(window.exitCode, 0) << window.errors;
    ASSERT_EQ(headless.exitCode, 0) << headless.errors;
    json shown = Lines(window.output).front(), simulated = Lines(headless.output).front();
    const json summary = Lines(window.output).back();
    EXPECT_LE(summary["speed"].get<double>(), 1.05) << summary;  // never faster than real time
    EXPECT_GE(summary["speed"].get<double>(), 0.5) << summary;  // frames longer than 1/3 s lose time
    shown.erase("game_seconds");
    simulated.erase("game_seconds");
    EXPECT_EQ(shown, simulated);
}

// Left to itself the bot plays on a folder of its own, which it removes: the player's saved game is
// never touched. A folder it is given keeps the store its games wrote.
TEST_F(AutoplayFolderTest, ItPlaysOnAFreshFolderOfItsOwnUnlessGivenOne) {
    const fs::path temporary = dir / "tmp";
    fs::create_directories(temporary);
    const QuellixProcess own = QuellixProcess::Run("--headless --board 8 --autoplay 1 --seed 2 --bot random",
                                                   "TMPDIR=" + temporary.string() + " HOME=" + dir.string() +
                                                       " XDG_DATA_HOME=" + (dir / "data").string() +
                                                       " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(own.exitCode, 0) << own.errors;
    EXPECT_TRUE(fs::is_empty(temporary));
    EXPECT_FALSE(fs::exists(dir / "data")) << "the default data folder was used";

    const fs::path given = dir / "given";
    const QuellixProcess kept =
        Autoplay("--data-dir " + given.string() + " --board 8 --autoplay 2 --seed 2 --bot random");
    ASSERT_EQ(kept.exitCode, 0) << kept.errors;
    const std::vector<json> lines = Lines(kept.output);
    ASSERT_EQ(lines.size(), 3u);
    platform::Prefs::Open((given / game::BoardGameFile(8)).string());  // the 8 x 8 game's own store
    EXPECT_EQ(platform::Prefs::GetInt("BestScore", -1),
              std::max(lines[0]["score"].get<int>(), lines[1]["score"].get<int>()));
    platform::Prefs::Close();
}

// An error line that is not one of the game's own diagnostics fails the run, which says which: here the
// store the bot is given cannot be read.
TEST_F(AutoplayFolderTest, AnErrorInTheLogFailsTheRunWithOneLineNamingIt) {
    std::ofstream(dir / "prefs.db") << "this is no preference store";
    const QuellixProcess run = Autoplay("--data-dir " + dir.string() + " --board 8 --autoplay 1 --seed 1 --bot random");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(Lines(run.output).size(), 2u) << "the games are still played and reported";
    const std::string said = run.messages();
    EXPECT_NE(said.find("quellix: autoplay: 1 error line(s) in the log beyond the game's own diagnostics, the first: "
                        "Preference store "),
              std::string::npos)
        << run.errors;
}

}  // namespace

}  // namespace app
