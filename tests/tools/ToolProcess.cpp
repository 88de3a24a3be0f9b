#include "tests/tools/ToolProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // the process environment, passed on to the child

namespace tools {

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

namespace {

std::vector<std::string> Argv(const std::vector<std::string>& args) {
    std::vector<std::string> argv{QUELLIX_ENGINE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// This process's environment with `changes` ("NAME=VALUE") put in place of the entries of those names.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('=') + 1);
        const bool changed = std::any_of(changes.begin(), changes.end(),
                                         [&name](const std::string& c) { return c.rfind(name, 0) == 0; });
        if (!changed) environment.push_back(text);
    }
    environment.insert(environment.end(), changes.begin(), changes.end());
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> environment,
            const posix_spawn_file_actions_t& actions) {
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(environment).data());
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

}  // namespace

ToolProcess ToolProcess::Run(const std::vector<std::string>& args, const std::string& stdoutPath,
                             const std::vector<std::string>& environment) {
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
    const pid_t pid = Spawn(Argv(args), Environment(environment), actions);
    posix_spawn_file_actions_destroy(&actions);
    const bool finished = WaitForExit(pid, result.exitCode);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    if (!finished) result.err += "(stopped: still running after " + std::to_string(kTimeLimit.count()) + " s)\n";
    std::fclose(out);
    std::fclose(err);
    return result;
}

ToolProcess ToolProcess::RunOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1, device = -1;
    if (openpty(&terminal, &device, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("cannot open a pty");
    std::FILE* out = std::tmpfile();
    if (!out) throw std::runtime_error("cannot create a temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, device, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, terminal);
    posix_spawn_file_actions_addclose(&actions, device);

    ToolProcess result;
    const pid_t pid = Spawn(Argv(args), Environment({}), actions);
    posix_spawn_file_actions_destroy(&actions);
    close(device);
    // The terminal is read while the tool runs, so that it never blocks on a full one; the read ends
    // when every copy of the device side is closed (EIO), that is when the tool and its children end.
    std::thread reader([&result, terminal] {
        char buffer[4096];
        for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR);)
            if (n > 0) result.err.append(buffer, static_cast<size_t>(n));
    });
    const bool finished = WaitForExit(pid, result.exitCode);
    reader.join();
    close(terminal);
    result.out = ReadAll(out);
    std::fclose(out);
    if (!finished) result.err += "(stopped: still running after " + std::to_string(kTimeLimit.count()) + " s)\n";
    return result;
}

}  // namespace tools
