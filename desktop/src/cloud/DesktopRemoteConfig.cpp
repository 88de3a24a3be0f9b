#include "desktop/cloud/DesktopRemoteConfig.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/cloud/ConfigDocument.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/FileAside.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/MainThread.h"
#include "platform/services/Application.h"
#include "platform/services/DataFile.h"
#include "platform/services/Log.h"
#include "platform/services/WebUrl.h"

namespace desktop {

using namespace game;
using namespace game::cloud;

namespace {

using Values = ConfigDocument::Values;

// The URL fit for a log line. Beyond what the web request leaves out (user name, password), the query
// and fragment go too: a configuration URL may carry an access token there.
std::string UrlForLog(const std::string& url) {
    std::string shown = platform::WebUrl::ForDisplay(url);
    return shown.substr(0, shown.find_first_of("?#"));
}

// Why the request failed, without the URL that the web request puts in front of it.
std::string FailureReason(const std::string& url, const platform::WebResponse& response) {
    if (response.error.empty()) return "the request failed";
    std::string prefix = platform::WebUrl::ErrorLine(url, "");
    return response.error.starts_with(prefix) ? response.error.substr(prefix.size()) : response.error;
}

std::string ActiveFilePath() {
    return platform::Application::persistentDataPath() + "/" + DesktopRemoteConfig::activeFileName;
}

// Closes the descriptor it holds when it goes.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) close(fd);
    }
};

std::string SystemError() { return std::strerror(errno); }

// Written beside the old copy and renamed over it (DataFile::Replace), so a crash or a full disk never
// leaves half a document and a link in either place is never followed. A copy that its owner or the
// system keeps from changing (read-only, immutable) is never replaced.
void WriteActiveFile(const ConfigDocument& document) {
    std::string path = ActiveFilePath();
    if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
        platform::Log::Error(
            "Cannot replace " + path + ": " + SystemError() + "; the values stay active for this run only",
            platform::Log::Channel::Diagnostic);
        return;
    }
    if (std::string why = platform::DataFile::Replace(path, path + ".tmp", document.Compact(), true); !why.empty())
        platform::Log::Error("Cannot write the active remote configuration: " + why,
                             platform::Log::Channel::Diagnostic);
}

// The stored copy's text, at most one byte over the document cap (enough for Parse to refuse it); none
// when there is no copy, or, with `why` set, when it cannot be read. Only a regular file is read, and
// opening never waits: a FIFO put in its place would otherwise hold every start until someone writes.
// `unusable` says that what is there can never be read as a copy (it is not a regular file).
std::optional<std::string> ReadStoredText(const std::string& path, std::string& why, bool& unusable) {
    OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno != ENOENT) why = SystemError();
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "not a regular file";
        unusable = true;
        return std::nullopt;
    }
    std::string text(ConfigDocument::kMaxBytes + 1, '\0');
    size_t length = 0;
    while (length < text.size()) {
        ssize_t step = read(file.fd, text.data() + length, text.size() - length);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            why = SystemError();
            return std::nullopt;
        }
        if (step == 0) break;
        length += static_cast<size_t>(step);
    }
    text.resize(length);
    return text;
}

// A copy that is no document, or not a file at all, is set aside: the game writes this file, and the
// next activation must find the place free. One that only cannot be opened now stays where it is.
std::optional<ConfigDocument> ReadActiveFile() {
    std::string path = ActiveFilePath();
    std::string why;
    bool unusable = false;
    std::optional<ConfigDocument> document;
    if (std::optional<std::string> text = ReadStoredText(path, why, unusable)) {
        document = ConfigDocument::Parse(*text, why);
        unusable = !document;
    }
    if (why.empty()) return document;  // none without a line too: nothing has been activated on this device yet
    std::string line = "Ignoring the stored remote configuration " + path + ": " + why;
    if (unusable) {
        std::string asideWhy;
        const std::string aside = platform::FileAside::Move(path, asideWhy);
        line += aside.empty() ? "; it cannot be set aside: " + asideWhy : "; set aside as " + aside;
    }
    platform::Log::Error(line, platform::Log::Channel::Diagnostic);
    return document;
}

}  // namespace

struct DesktopRemoteConfig::State {
    std::mutex mutex;
    bool loaded = false;  // the active values have been read from the data folder
    Values active;
    std::optional<ConfigDocument> fetched;  // fetched and not yet activated
    ConfigInfo info;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess;

    // Called with the mutex held. Reading lazily lets the data folder be chosen after construction.
    void EnsureLoaded() {
        if (loaded) return;
        loaded = true;
        if (std::optional<ConfigDocument> stored = ReadActiveFile()) active = std::move(stored->values);
    }

    void FinishFetch(const CloudTask<void>& task, std::optional<ConfigDocument> document, const std::string& why) {
        {
            std::lock_guard lock(mutex);
            if (document) {
                fetched = std::move(document);
                info.lastFetchStatus = LastFetchStatus::Success;
                info.fetchTime = std::chrono::system_clock::now();
                lastSuccess = std::chrono::steady_clock::now();
            } else {
                info.lastFetchStatus = LastFetchStatus::Failure;
            }
        }
        if (why.empty())
            task.Complete();
        else
            task.Fail(why);
    }
};

DesktopRemoteConfig::DesktopRemoteConfig() : state_(std::make_shared<State>()) {}
DesktopRemoteConfig::~DesktopRemoteConfig() = default;

CloudTask<void> DesktopRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    CloudTask<void> task;
    {
        std::lock_guard lock(state_->mutex);
        bool fresh = state_->lastSuccess && std::chrono::steady_clock::now() - *state_->lastSuccess < cacheExpiration;
        if (fresh) {
            // The values of the last fetch are recent enough: the fetch succeeds without a request.
            state_->info.lastFetchStatus = LastFetchStatus::Success;
            platform::MainThread::Post([task] { task.Complete(); });
            return task;
        }
        state_->info.lastFetchStatus = LastFetchStatus::Pending;
    }

    std::string url = platform::Prefs::GetString(urlPreference, "");
    std::shared_ptr<State> state = state_;
    if (url.empty()) {
        platform::Log::Info("No remote configuration URL is set: the fetch fails");
        platform::MainThread::Post(
            [state, task] { state->FinishFetch(task, std::nullopt, "no remote configuration URL is set"); });
        return task;
    }

    platform::WebRequest::Options options;
    options.maxBytes = ConfigDocument::kMaxBytes;
    platform::WebRequest::Get(url, options, [state, task, url](const platform::WebResponse& response) {
        std::string why;
        std::optional<ConfigDocument> document;
        if (!response.ok)
            why = FailureReason(url, response);
        else
            document = ConfigDocument::Parse(response.text(), why);
        if (!document)
            platform::Log::Error("Fetching the remote configuration from " + UrlForLog(url) + " failed: " + why,
                                 platform::Log::Channel::Diagnostic);
        state->FinishFetch(task, std::move(document), why);
    });
    return task;
}

ConfigInfo DesktopRemoteConfig::Info() const {
    std::lock_guard lock(state_->mutex);
    return state_->info;
}

CloudTask<bool> DesktopRemoteConfig::ActivateAsync() {
    bool activated = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->EnsureLoaded();
        if (state_->fetched) {
            WriteActiveFile(*state_->fetched);
            state_->active = std::move(state_->fetched->values);
            state_->fetched.reset();
            activated = true;
        }
    }
    CloudTask<bool> task;
    platform::MainThread::Post([task, activated] { task.Complete(activated); });
    return task;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
    std::lock_guard lock(state_->mutex);
    state_->EnsureLoaded();
    std::vector<std::string> keys;
    keys.reserve(state_->active.size());
    for (auto& [key, value] : state_->active) keys.push_back(key);
    return keys;
}

ConfigValue DesktopRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    state_->EnsureLoaded();
    auto found = state_->active.find(key);
    return found != state_->active.end() ? found->second : ConfigValue{};
}

}  // namespace desktop
