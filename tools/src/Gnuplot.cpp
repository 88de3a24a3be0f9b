/*
 * Looks for gnuplot on the PATH and runs it on a script as a child process. Run blocks until the
 * child has ended, and throws a runtime_error when it cannot start, cannot be waited for or does
 * not exit with code 0. The child's standard error is left as inherited, so its messages stay
 * visible.
 */
#include "tools/Gnuplot.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // the process environment, passed on to the child

namespace tools {

// An empty entry before a colon means the current directory; an unset PATH finds nothing.
bool Gnuplot::Available() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        const std::string candidate = std::string(folder.empty() ? "." : folder) + "/gnuplot";
        if (access(candidate.c_str(), X_OK) == 0) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

void Gnuplot::Run(const std::string& folder, const std::string& script) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Standard output carries the tools' JSON lines, so whatever gnuplot prints there is dropped.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The directory changes in the child only, before gnuplot starts, so relative paths in the
    // script resolve against folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string program = "gnuplot", file = script;
    std::vector<char*> argv{program.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gnuplot", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of reporting it through errno.
    if (spawned != 0) throw std::runtime_error("cannot start gnuplot: " + std::string(std::strerror(spawned)));

    int status = 0;
    // A signal can interrupt the wait with EINTR before the child has ended, so the wait is
    // repeated.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("cannot wait for gnuplot: " + std::string(std::strerror(errno)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("gnuplot could not draw the plots of " + folder + " (" +
                                 (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                                    : "stopped by signal " + std::to_string(WTERMSIG(status))) +
                                 ")");
}

}  // namespace tools
