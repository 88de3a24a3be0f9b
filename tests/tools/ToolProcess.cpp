#include "tests/tools/ToolProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

namespace {

// The child writes into anonymous temporary files: no pipe can fill up and stall it.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    return text;
}

// Every run of the tool in the tests ends in seconds; one still running after this is stuck (reading a
// stream that never ends, say) and is stopped, so that the test fails instead of hanging.
constexpr std::chrono::seconds kTimeLimit{120};

// False when the child had to be killed. exitCode is set only for a normal exit.
bool WaitForExit(pid_t pid, int& exitCode) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool finished = done == pid;
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    if (finished && WIFEXITED(status)) exitCode = WEXITSTATUS(status);
    return finished;
}

}  // namespace

ToolProcess ToolProcess::Run(const std::vector<std::string>& args, const std::string& stdoutPath) {
    std::vector<std::string> argvStrings{QUELLIX_ENGINE_BINARY};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!out || !err) throw std::runtime_error("cannot create temporary files");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath.empty())
        posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);

    ToolProcess result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + argvStrings[0]);
    const bool finished = WaitForExit(pid, result.exitCode);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    if (!finished) result.err += "(stopped: still running after " + std::to_string(kTimeLimit.count()) + " s)\n";
    std::fclose(out);
    std::fclose(err);
    return result;
}
