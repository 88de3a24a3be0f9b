/*
 * Holds process-wide services in file-level state: the data folder, opening of URLs and the quit
 * request. The folder is worked out at the first persistentDataPath() call, from the override if
 * one is set and otherwise under DataHome(), and then cached. OpenURL() passes each URL through
 * RefusalReason() before the installed launcher, or xdg-open when there is none, sees it. Only the
 * quit flag is atomic; the paths and the launcher have no lock.
 */
#include "platform/services/Application.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/services/Log.h"
#include "platform/net/WebUrl.h"

extern char** environ;

namespace platform {

int Application::targetFrameRate = 60;

namespace {

constexpr const char* kFolderName = "quellix-mordu";

std::string overridePath;  // --data-dir
std::string resolvedPath;  // empty until resolved
std::atomic<bool> quitting{false};
Application::UrlLauncher launcher;

// Only an absolute $XDG_DATA_HOME counts: the convention says relative ones are to be ignored.
std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        // An unset or empty HOME falls back to the password database, and failing that to the
        // current folder.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return std::string(home && home[0] ? home : ".") + "/.local/share";
}

std::string ResolveDataPath() {
    std::string path = overridePath.empty() ? DataHome() + "/" + kFolderName : overridePath;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A failure is only logged: the path is still returned and cached, so callers notice when they
    // open files in it.
    if (error) Log::Error("Cannot create the data folder " + path + ": " + error.message());
    return path;
}

// Why the URL may not be opened; empty when it may.
std::string RefusalReason(std::string_view url) {
    if (WebUrl::HasControlCharacters(url)) return "it contains control characters";
    std::string scheme = WebUrl::Scheme(url);
    std::string_view rest = url.substr(scheme.size() + (scheme.empty() ? 0 : 1));
    if (scheme == "http" || scheme == "https") {
        if (rest.size() <= 2 || rest.substr(0, 2) != "//") return "it names no host";
        return {};
    }
    if (scheme == "market") return rest.empty() ? "it is empty after the scheme" : "";
    return scheme.empty() ? "it has no scheme" : "the scheme " + scheme + " is not opened";
}

// Starts xdg-open with the URL as its only argument (no shell reads it) and reaps it on a thread of its
// own, so the frame never waits for the handler and no zombie is left behind.
bool SpawnXdgOpen(const std::string& url) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The signal mask and ignored signals survive exec, so both are reset here; otherwise the
    // handler would inherit whatever this process has blocked or ignored.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself rather than setting errno. Success means only that xdg-open
    // started, not that it could open the URL.
    int error = posix_spawnp(&child, "xdg-open", &files, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Log::Error("Cannot open " + url + ": starting xdg-open failed: " + std::strerror(error));
        return false;
    }
    std::thread([child] {
        int status;
        // An interrupted wait is retried, since giving up on EINTR would leave the child unreaped.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

// The reference is to the cached string itself, which SetPersistentDataPath() empties, so copy it
// to keep it across that call.
const std::string& Application::persistentDataPath() {
    if (resolvedPath.empty()) resolvedPath = ResolveDataPath();
    return resolvedPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
    overridePath = path;
    resolvedPath.clear();
}

bool Application::OpenURL(const std::string& url) {
    std::string refusal = RefusalReason(url);
    if (!refusal.empty()) {
        Log::Error("Not opening URL \"" + WebUrl::ForDisplay(url) + "\": " + refusal);
        return false;
    }
    return launcher ? launcher(url) : SpawnXdgOpen(url);
}

void Application::SetUrlLauncher(UrlLauncher newLauncher) { launcher = std::move(newLauncher); }

void Application::Quit() { quitting.store(true); }
bool Application::IsQuitting() { return quitting.load(); }
void Application::CancelQuit() { quitting.store(false); }

}  // namespace platform
