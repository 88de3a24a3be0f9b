#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/autoplay/AutoplayMoment.h"
#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "tests/app/main/QuellixProcess.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// A number from the environment, or `fallback` when it is unset or not a number.
long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value > 0 ? value : fallback;
}

// What the bot was doing when a kill aims and when it lands (the words of app/AutoplayMoment).
// An empty aim kills at the moment's time whatever the game is doing.
constexpr const char* kAims[] = {"", "drag", "clear", "deal", "game over", "video", "interstitial"};
// The phases the long form must have landed a kill in at least once.
constexpr const char* kMustLandIn[] = {"drag", "clear", "deal", "game over", "video"};

// One moment of a run: the seed and bot the killed game played with, when the kill came and what the
// bot was doing then.
struct Moment {
    int index = 0;
    unsigned long seed = 0;
    const char* bot = "best";
    int millis = 0;  // the kill comes no sooner than this after launch
    std::string aim;  // then at the first sight of the bot in this moment (empty: at once)
    int micros = 0;  // and this much later
    bool aimSeen = false;
    std::string landedIn;  // what the bot was doing when the kill landed, as it had written
    std::string Describe() const {
        return "moment " + std::to_string(index) + ": --seed " + std::to_string(seed) + " --bot " + bot + ", killed " +
               std::to_string(millis) + " ms after launch" +
               (aim.empty() ? ""
                : aimSeen   ? " at the first '" + aim + "' then"
                            : " ('" + aim + "' not seen in 4 s)") +
               " + " + std::to_string(micros) + " us, in '" + landedIn + "'";
    }
};

// The bot's moment as the game last wrote it (AutoplayMoment: one fixed-width line), read as often as
// the watcher asks: the file is opened once it exists.
class MomentWatch {
public:
    explicit MomentWatch(std::string file) : file_(std::move(file)) {}
    ~MomentWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    MomentWatch(const MomentWatch&) = delete;
    MomentWatch& operator=(const MomentWatch&) = delete;

    std::string Read() {
        if (fd_ < 0) fd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        char line[AutoplayMoment::kWidth] = {};
        const ssize_t got = fd_ >= 0 ? ::pread(fd_, line, sizeof line, 0) : -1;
        if (got <= 0) return "loading";  // the bot has not stepped yet
        std::string name(line, size_t(got));
        name.erase(name.find_last_not_of(" \n") + 1);
        return name;
    }
    // Waits for the game to be in `aim`, for at most `patience`; false when it never was. Some moments
    // last a frame or two (tens of microseconds), so it looks without sleeping.
    bool Await(const std::string& aim, std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (Read() != aim) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            sched_yield();
        }
        return true;
    }

private:
    std::string file_;
    int fd_ = -1;
};

// The game playing without end on `dir`, killed with SIGKILL at the moment. Returns how it ended: -1
// when the kill ended it, else its own exit status (a fault the bot found before the kill).
int PlayAndKill(Moment& moment, const std::string& dir, const std::string& outFile, const std::string& errFile,
                const std::string& momentFile) {
    const std::string seed = std::to_string(moment.seed);
    std::vector<std::string> args{QUELLIX_BINARY, "--headless", "--data-dir", dir,     "--autoplay",
                                  "1000000",      "--seed",     seed,         "--bot", moment.bot};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                 std::string(AutoplayMoment::kEnvironment) + "=" + momentFile};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("SDL_", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::filesystem::remove(momentFile);
    pid_t pid = -1;
    // A loaded machine can refuse a process for a moment (EAGAIN, ENOMEM); that is no fault of the game's,
    // so the start is tried again a few times, and a start that still fails says why.
    int spawned = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        spawned = posix_spawn(&pid, QUELLIX_BINARY, &files, nullptr, argv.data(), envp.data());
        if (spawned != EAGAIN && spawned != ENOMEM && spawned != ETXTBSY) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        ADD_FAILURE() << moment.Describe() << ": cannot start " << QUELLIX_BINARY << ": " << std::strerror(spawned);
        return 127;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(moment.millis));
    MomentWatch watch(momentFile);
    // A phase that seldom comes (a game over of the best bot) is waited for a few seconds at most.
    if (!moment.aim.empty()) moment.aimSeen = watch.Await(moment.aim, std::chrono::seconds(4));
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(moment.micros);
    while (std::chrono::steady_clock::now() < until) sched_yield();
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    moment.landedIn = watch.Read();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The scores of the games the run finished before it was killed (one JSON line each; a line cut short
// by the kill is no game).
std::vector<int64_t> FinishedScores(const std::string& output) {
    std::vector<int64_t> scores;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const auto game = nlohmann::json::parse(line, nullptr, false);
        if (game.is_object() && game.contains("game") && game.contains("score")) scores.push_back(game["score"]);
    }
    return scores;
}

// The tray as the crash left it in the store, read before the game restores (and so rewrites) it. A
// key the game has not written yet (a kill before the first start's keys were committed) reads as
// its first start's value.
struct StoredSlot {
    int active = 1;
    int colour = -1;
    std::string shape = "-1";
};

// The game killed at many seeded moments of its autoplay, each time opened again on the same folder
// as a player would: what it restores must be one consistent game. The moments (default 50, seed 1)
// come from QUELLIX_KILL_MOMENTS and QUELLIX_KILL_SEED, so a longer run is the same test.
class CrashRestartTest : public GameSceneFixture {
protected:
    static std::vector<StoredSlot> StoredTray() {
        std::vector<StoredSlot> tray(3);
        for (int n = 0; n < 3; ++n) {
            StoredSlot& slot = tray[size_t(n)];
            using Keys = SavedGameKeys;
            if (Prefs::HasKey(SlotKey(Keys::kPieceActive, n))) slot.active = Saved(Keys::kPieceActive, n);
            if (Prefs::HasKey(SlotKey(Keys::kPieceSprite, n))) slot.colour = Saved(Keys::kPieceSprite, n);
            if (Prefs::HasKey(SlotKey(Keys::kPieceShape, n))) slot.shape = SavedShape(n);
        }
        return tray;
    }
    static bool IsPiece(char16_t c) { return DataMatrix::PiecesesDic.contains(c); }

    // Every check of a restart; each failure names the moment.
    void CheckRestored(const Moment& moment, const std::vector<StoredSlot>& stored, int64_t& bestShown) {
        const std::string at = moment.Describe();
        const int colours = int(driver->SpriteOnePiece.size());
        for (int n = 0; n < 3; ++n) {
            const StoredSlot& slot = stored[size_t(n)];
            EXPECT_TRUE(slot.active == 0 || slot.active == 1)
                << at << ": " << SlotKey(SavedGameKeys::kPieceActive, n) << " = " << slot.active;
            EXPECT_TRUE(slot.colour >= -1 && slot.colour < colours)
                << at << ": " << SlotKey(SavedGameKeys::kPieceSprite, n) << " = " << slot.colour;
            const bool noShape = slot.shape == "-1";
            EXPECT_TRUE(noShape || (slot.shape.size() == 1 && IsPiece(char16_t(slot.shape[0]))))
                << at << ": " << SlotKey(SavedGameKeys::kPieceShape, n) << " = \"" << slot.shape << "\"";
        }
        Play();
        if (Outstanding()) {
            ASSERT_TRUE(AwaitDeal()) << at << ": no tray dealt";
        }
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                EXPECT_EQ(Cell(r, c)->IsBlock, EngineFilled(r, c)) << at << ": cell (" << r << ", " << c << ")";
        const int32_t now = Prefs::GetInt("NowScore", -1);
        EXPECT_EQ(ScoreManager::ScoreManagerIns->ScoreTx->text, std::to_string(now)) << at;
        EXPECT_EQ(driver->BackEnd->GetScore(), now) << at;
        bestShown = std::max<int64_t>(bestShown, now);
        EXPECT_GE(Prefs::GetInt("BestScore", -1), bestShown) << at;
        // Files a killed writer left half-done are cleared by the next start's own saves.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << at << ": " << entry.path();
        for (int n = 0; n < 3; ++n) {
            if (!Shown(n)) continue;
            EXPECT_TRUE(IsPiece(Piece(n)->numberBlock)) << at << ": slot " << n;
            EXPECT_TRUE(Piece(n)->NumberSPrite >= 0 && Piece(n)->NumberSPrite < colours) << at << ": slot " << n;
        }
    }
};

TEST_F(CrashRestartTest, KilledAtAnyMomentRestartsOneConsistentGameThatPlaysOn) {
    const long moments = EnvNumber("QUELLIX_KILL_MOMENTS", 50);
    const unsigned long baseSeed = static_cast<unsigned long>(EnvNumber("QUELLIX_KILL_SEED", 1));
    const std::string folder = dataDir.string();
    const std::string outFile = folder + "-stdout.txt", errFile = folder + "-stderr.txt";
    const std::string momentFile = folder + "-moment.txt";
    std::mt19937 draw(static_cast<std::mt19937::result_type>(baseSeed));
    // Most moments land in play (a game of this build starts playing about 1.5 s after launch); a few
    // before, on the loading screen and its store.
    std::uniform_int_distribution<int> millis(800, 3500);
    // After its aim is seen, the kill lands within the next frames (a headless frame of the sanitized
    // build takes tens of microseconds).
    std::uniform_int_distribution<int> micros(0, 100);
    std::map<std::string, int> landings;
    int64_t bestShown = 0;
    size_t gamesFinished = 0;
    for (int i = 0; i < moments && !HasFailure(); ++i) {
        const std::string aim = kAims[size_t(i) % std::size(kAims)];
        // The best bot's games on 10 x 10 last minutes of its time: the game over, an item's video and
        // the interstitial after a game are aimed at in the random bot's short games.
        const bool rare = aim == "game over" || aim == "video" || aim == "interstitial";
        Moment moment{i,
                      baseSeed + static_cast<unsigned long>(i),
                      i % 2 == 0 && !rare ? "best" : "random",
                      millis(draw),
                      aim,
                      micros(draw),
                      false,
                      ""};
        EndApp();  // the killed game owns the folder while it runs
        const int ended = PlayAndKill(moment, folder, outFile, errFile, momentFile);
        ++landings[moment.landedIn];
        std::cout << moment.Describe() << "\n";
        ASSERT_EQ(ended, -1) << moment.Describe() << ": the game stopped by itself\n" << QuellixProcess::Slurp(errFile);
        const std::vector<int64_t> scores = FinishedScores(QuellixProcess::Slurp(outFile));
        gamesFinished += scores.size();
        for (int64_t score : scores) bestShown = std::max(bestShown, score);
        StartApp();
        const auto stored = StoredTray();
        Open();
        CheckRestored(moment, stored, bestShown);
    }
    // And the last restored game plays on to its game over through the real scene (the random bot's
    // games are the short ones).
    EndApp();
    const QuellixProcess last = QuellixProcess::Run("--headless --autoplay 1 --bot random --seed " +
                                                    std::to_string(baseSeed) + " --data-dir " + folder);
    EXPECT_EQ(last.exitCode, 0) << last.messages();
    std::cout << moments << " kills; " << gamesFinished << " games ended between them; best score " << bestShown
              << "\nkills landed in:";
    for (const auto& [phase, count] : landings) std::cout << " '" << phase << "' " << count;
    std::cout << "\n";
    // The long form must have caught the game in each phase that writes the saved game.
    if (moments >= 100) {
        for (const char* phase : kMustLandIn) EXPECT_GT(landings[phase], 0) << "no kill landed in '" << phase << "'";
    }
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    std::filesystem::remove(momentFile);
}

}  // namespace

}  // namespace app
