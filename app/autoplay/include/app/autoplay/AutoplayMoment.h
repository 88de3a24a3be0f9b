#pragma once
#include <string>

namespace app {

// What the bot is doing, kept in one small file for whoever watches the run from outside: the
// kill-and-restart test reads it to aim its kills at drags, clears, deals, game overs and videos, and
// after a kill it says where the game died. The file always holds one fixed-width line, rewritten in
// place (one pwrite, no flush) each time the moment changes, so a run killed at any instruction leaves
// the last moment it entered, and keeping it costs one system call per change.
//
// Not for players: the file is named by the environment variable QUELLIX_AUTOPLAY_MOMENT_FILE, and
// without it nothing is written.
class AutoplayMoment {
public:
    static constexpr const char* kEnvironment = "QUELLIX_AUTOPLAY_MOMENT_FILE";
    static constexpr size_t kWidth = 16;  // the line, its newline included

    explicit AutoplayMoment(const std::string& path);  // an empty path keeps nothing
    ~AutoplayMoment();
    AutoplayMoment(const AutoplayMoment&) = delete;
    AutoplayMoment& operator=(const AutoplayMoment&) = delete;

    // `name` is one of the bot's moment names (at most kWidth - 1 characters); the same name twice
    // writes nothing.
    void Enter(const char* name);

private:
    int fd_ = -1;
    const char* current_ = nullptr;
};

}  // namespace app
