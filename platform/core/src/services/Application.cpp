/*
 * Provides process-wide services: the target frame rate, the data and state folders of the user, a
 * quit flag and the opening of URLs. The data folder is resolved and created on first use and then
 * cached together with any error. OpenURL checks the URL first and then passes it to the installed
 * launcher or, without one, to xdg-open.
 */
#include "platform/services/Application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/services/ChildProcess.h"
#include "platform/services/Log.h"
#include "platform/services/WebUrl.h"

namespace platform {

int Application::targetFrameRate = 60;

namespace {

constexpr const char* kFolderName = "quellix-mordu";

std::string overridePath;  // --data-dir
std::string resolvedPath;  // empty until resolved
std::string folderError;  // why resolvedPath could not be created
// Atomic, so that Quit may come from another thread than the one that asks IsQuitting.
std::atomic<bool> quitting{false};
Application::UrlLauncher launcher;

// $<variable>, else <home>/<fallback>. Only an absolute value counts: the XDG convention says relative
// ones are to be ignored.
std::string XdgHome(const char* variable, const char* fallback) {
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    // Without HOME the user's entry in the password database is asked, and failing that the path
    // becomes relative to the working directory.
    if (!home || !home[0]) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return std::string(home && home[0] ? home : ".") + "/" + fallback;
}

std::string DataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }

std::string ResolveDataPath() {
    std::string path = overridePath.empty() ? DataHome() + "/" + kFolderName : overridePath;
    std::error_code error;
    // The error_code form does not throw. The path is returned even on failure, and the reason is
    // kept for dataFolderError.
    std::filesystem::create_directories(path, error);
    folderError = error ? "cannot create the data folder " + path + ": " + error.message() : "";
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

// Starts xdg-open with the URL as its only argument (no shell reads it); the frame never waits for the
// handler.
bool SpawnXdgOpen(const std::string& url) {
    // Empty only means that xdg-open was started; how it ends is not seen here.
    const std::string why = ChildProcess::StartDetached({"xdg-open", url});
    if (why.empty()) return true;
    Log::Error("Cannot open " + url + ": starting xdg-open failed: " + why);
    return false;
}

}  // namespace

std::string Application::stateFolder() { return XdgHome("XDG_STATE_HOME", ".local/state") + "/" + kFolderName; }

const std::string& Application::persistentDataPath() {
    if (resolvedPath.empty()) resolvedPath = ResolveDataPath();
    return resolvedPath;
}

const std::string& Application::dataFolderError() {
    // Resolves the path if that has not happened yet, so that folderError belongs to the current
    // one.
    persistentDataPath();
    return folderError;
}

// The folder is created by the next persistentDataPath call, not here, and an empty path brings
// back the default. References handed out earlier refer to the string cleared here.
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

// Only sets the flag: whoever runs the program has to ask IsQuitting, and CancelQuit can still
// take it back.
void Application::Quit() { quitting.store(true); }
bool Application::IsQuitting() { return quitting.load(); }
void Application::CancelQuit() { quitting.store(false); }

}  // namespace platform
