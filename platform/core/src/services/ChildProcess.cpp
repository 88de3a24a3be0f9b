/*
 * Starts a program without waiting for it: StartDetached builds the argument array, spawns the
 * child with its input from /dev/null and leaves its exit status to a background thread. An empty
 * result means it was started, anything else is the reason why not.
 */
#include "platform/services/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// The child gets no blocked signals and the default handling of SIGPIPE and SIGCHLD, whatever the game
// has set up for itself.
void CleanSignals(posix_spawnattr_t& attributes) {
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// A child that nobody waits for stays a zombie after it ends. The wait is repeated when a signal
// interrupts it.
void ReapLater(pid_t child) {
    std::thread([child] {
        int status;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
}

}  // namespace

std::string ChildProcess::StartDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return "no program named";
    // The argument array needs writable pointers, hence the copy. words must not change after
    // this, or the pointers would dangle.
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    CleanSignals(attributes);
    pid_t child = 0;
    // Returns the error number itself instead of setting errno, and looks the program up in PATH.
    const int error = posix_spawnp(&child, pointers.front(), &files, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return std::strerror(error);
    ReapLater(child);
    return {};
}

}  // namespace platform
