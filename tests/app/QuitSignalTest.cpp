#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/PrefsStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The mask of signals a process catches, from the kernel's status of it ("SigCgt:" in hexadecimal).
unsigned long long CaughtSignals(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

bool Catches(pid_t pid, int signal) { return (CaughtSignals(pid) >> (signal - 1) & 1) != 0; }

// `quellix --headless` on a data folder of its own, everything it prints kept in a file.
class HeadlessGame {
public:
    explicit HeadlessGame(const fs::path& data) : output_(data.string() + ".out") {
        std::vector<std::string> words = {QUELLIX_BINARY, "--headless", "--data-dir", data.string()};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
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
        while (!Catches(pid_, signal))
            if (std::chrono::steady_clock::now() > deadline) return false; else std::this_thread::sleep_for(1ms);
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
    std::chrono::milliseconds after;  // from the moment the game catches the signal
};

class QuitSignal : public ::testing::TestWithParam<QuitCase> {
protected:
    void SetUp() override {
        data = fs::temp_directory_path() /
               ("quellix-signal-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(data);
        fs::create_directories(data);
        // A store from an earlier session, which the ending must leave readable.
        auto store = platform::PrefsStore::Open((data / "prefs.db").string());
        store->SetInt("earlier", 7);
    }
    void TearDown() override { fs::remove_all(data); }
    fs::path data;
};

// Whenever the session ends it, even in the game's first moments, the game ends cleanly: exit code 0,
// the store closed (its write-ahead log folded back) and readable, nothing moved aside.
TEST_P(QuitSignal, EndsTheGameCleanlyWithTheStoreCommitted) {
    HeadlessGame game(data);
    ASSERT_GT(game.pid(), 0);
    const bool caught = game.WaitUntilItCatches(GetParam().signal, 10s);
    std::this_thread::sleep_for(GetParam().after);
    ::kill(game.pid(), GetParam().signal);
    const int status = game.Wait(30s);
    const std::string output = game.Output();
    EXPECT_TRUE(caught) << "the game never caught " << GetParam().name;
    ASSERT_NE(status, -1) << "still running after " << GetParam().name << "\n" << output;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;

    EXPECT_FALSE(fs::exists(data / "prefs.db-wal")) << "the store was not closed";
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"prefs.db"});
    auto store = platform::PrefsStore::Open((data / "prefs.db").string());
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("earlier", 0), 7);
}

INSTANTIATE_TEST_SUITE_P(Table, QuitSignal,
                         ::testing::Values(QuitCase{SIGTERM, "TermAtOnce", 0ms}, QuitCase{SIGINT, "IntAtOnce", 0ms},
                                           QuitCase{SIGHUP, "HupAtOnce", 0ms}, QuitCase{SIGTERM, "TermAt50ms", 50ms},
                                           QuitCase{SIGINT, "IntAt50ms", 50ms}, QuitCase{SIGHUP, "HupAt50ms", 50ms},
                                           QuitCase{SIGTERM, "TermWhilePlaying", 1500ms},
                                           QuitCase{SIGINT, "IntWhilePlaying", 1500ms},
                                           QuitCase{SIGHUP, "HupWhilePlaying", 1500ms}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
