#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefsStore.h"

extern char** environ;  // the process environment, passed on to the child

namespace app {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A mask of signals from the kernel's status of a process ("SigCgt:" caught, "SigIgn:" ignored).
unsigned long long SignalMask(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stoull(line.substr(field.size()), nullptr, 16);
    return 0;
}

bool Catches(pid_t pid, int signal) { return (SignalMask(pid, "SigCgt:") >> (signal - 1) & 1) != 0; }
bool Ignores(pid_t pid, int signal) { return (SignalMask(pid, "SigIgn:") >> (signal - 1) & 1) != 0; }

// `quellix --headless` on a data folder of its own, everything it prints kept in a file. Started with
// `blocked` signals blocked, as a launcher may start it: one sent at once waits for the game to let it in.
class HeadlessGame {
public:
    HeadlessGame(const fs::path& data, const sigset_t& blocked) : output_(data.string() + ".out") {
        std::vector<std::string> words = {QUELLIX_BINARY, "--headless", "--data-dir", data.string()};
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        envp.reserve(env.size() + 1);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        posix_spawnattr_setsigmask(&attributes, &blocked);
        if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~HeadlessGame() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        fs::remove(output_);
    }
    pid_t pid() const { return pid_; }

    // Waits, a millisecond between looks, until the game catches `signal`; false after `limit`.
    bool WaitUntilItCatches(int signal, std::chrono::milliseconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Catches(pid_, signal)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // The wait status once the game has ended, or -1 if it is still running after `limit`.
    int Wait(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(5ms);
        }
        ended_ = true;
        return status;
    }
    std::string Output() const {
        std::ifstream in(output_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string output_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

struct QuitCase {
    int signal;
    const char* name;
    bool atTheStart;  // sent before the game has begun, blocked until it lets it in
    std::chrono::milliseconds after;  // otherwise: this long after the game catches the signal
    friend void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }
};

class QuitSignal : public ::testing::TestWithParam<QuitCase> {
protected:
    void SetUp() override {
        data = fs::temp_directory_path() / ("quellix-signal-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(data);
        fs::create_directories(data);
        // A store from an earlier session, which the ending must leave readable.
        auto store = platform::PrefsStore::Open((data / "prefs.db").string());
        store->SetInt("earlier", 7);
    }
    void TearDown() override { fs::remove_all(data); }
    fs::path data;
};

// Whenever the session ends it, even at the very start, before the game has done anything, the game
// ends cleanly: exit code 0, the store closed (its write-ahead log folded back) and readable, nothing
// moved aside.
TEST_P(QuitSignal, EndsTheGameCleanlyWithTheStoreCommitted) {
    const QuitCase& c = GetParam();
    sigset_t blocked;
    sigemptyset(&blocked);
    if (c.atTheStart) sigaddset(&blocked, c.signal);
    HeadlessGame game(data, blocked);
    ASSERT_GT(game.pid(), 0);
    if (!c.atTheStart) {
        ASSERT_TRUE(game.WaitUntilItCatches(c.signal, 10s)) << "the game never caught " << c.name;
        std::this_thread::sleep_for(c.after);
    }
    ::kill(game.pid(), c.signal);
    const int status = game.Wait(20s);
    const std::string output = game.Output();
    ASSERT_NE(status, -1) << "still running after " << c.name << "\n" << output;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;

    EXPECT_FALSE(fs::exists(data / "prefs.db-wal")) << "the store was not closed";
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // The game scene, once open, keeps its pending reminders beside the store; nothing else may be left.
    std::erase(files, std::string("reminders.json"));
    EXPECT_EQ(files, (std::vector<std::string>{".lock", "prefs.db"}));
    auto store = platform::PrefsStore::Open((data / "prefs.db").string());
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("earlier", 0), 7);
}

INSTANTIATE_TEST_SUITE_P(Table, QuitSignal,
                         ::testing::Values(QuitCase{SIGTERM, "TermAtTheStart", true, 0ms},
                                           QuitCase{SIGINT, "IntAtTheStart", true, 0ms},
                                           QuitCase{SIGHUP, "HupAtTheStart", true, 0ms},
                                           QuitCase{SIGTERM, "TermWhileLoading", false, 50ms},
                                           QuitCase{SIGINT, "IntWhileLoading", false, 50ms},
                                           QuitCase{SIGHUP, "HupWhileLoading", false, 50ms},
                                           QuitCase{SIGTERM, "TermWhilePlaying", false, 1500ms},
                                           QuitCase{SIGINT, "IntWhilePlaying", false, 1500ms},
                                           QuitCase{SIGHUP, "HupWhilePlaying", false, 1500ms}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A log reader that goes away (a closed pipe on standard error) must not kill the game: it ignores
// SIGPIPE, so a failed write is only a failed write.
TEST(BrokenPipe, TheGameIgnoresSigpipe) {
    const fs::path data = fs::temp_directory_path() / ("quellix-pipe-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    sigset_t none;
    sigemptyset(&none);
    HeadlessGame game(data, none);
    ASSERT_TRUE(game.WaitUntilItCatches(SIGTERM, 10s));
    EXPECT_TRUE(Ignores(game.pid(), SIGPIPE));
    ::kill(game.pid(), SIGTERM);
    EXPECT_NE(game.Wait(20s), -1);
    fs::remove_all(data);
}

// One game per data folder: a second start on a folder in use says so in one line and exits with 1,
// touching nothing; once the first game is killed, the folder is free again.
TEST(SecondInstance, IsRefusedWhileTheFirstRunsAndWelcomeAfterItIsKilled) {
    const fs::path data = fs::temp_directory_path() / ("quellix-second-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    sigset_t none;
    sigemptyset(&none);
    {
        HeadlessGame first(data, none);
        ASSERT_GT(first.pid(), 0);
        ASSERT_TRUE(first.WaitUntilItCatches(SIGTERM, 10s));
        std::this_thread::sleep_for(300ms);  // well into its start, the store open

        HeadlessGame second(data, none);
        const int status = second.Wait(20s);
        ASSERT_NE(status, -1) << "the second game did not stop";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string expected = "quellix: the data folder " + data.string() +
                                     " is in use by another quellix (process " + std::to_string(first.pid()) + ")\n";
        EXPECT_EQ(second.Output(), expected);

        ::kill(first.pid(), SIGKILL);
        ::waitpid(first.pid(), nullptr, 0);
    }
    HeadlessGame third(data, none);
    ASSERT_TRUE(third.WaitUntilItCatches(SIGTERM, 10s));
    std::this_thread::sleep_for(300ms);
    ::kill(third.pid(), SIGTERM);
    const int status = third.Wait(20s);
    ASSERT_TRUE(WIFEXITED(status)) << third.Output();
    EXPECT_EQ(WEXITSTATUS(status), 0) << third.Output();
    fs::remove_all(data);
}

}  // namespace

}  // namespace app
