/*
 * Fetches a JSON configuration document from a URL kept in the preferences and serves its values
 * by key. A fetch only parks the parsed document in State; ActivateAsync then writes it to the
 * data folder and makes it the active set, which Keys and GetValue read. On a later run the stored
 * file supplies the active values until another document is activated. All of this state is
 * guarded by one mutex, and the request callback shares ownership of it.
 */
#include "game/config/cloud/DesktopRemoteConfig.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/prefs/Prefs.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebUrl.h"

namespace cloud {

namespace {

using Values = std::map<std::string, ConfigValue, std::less<>>;

// A configuration document is a handful of numbers and switches.
constexpr size_t kMaxDocumentBytes = 1024 * 1024;

struct Document {
    nlohmann::json json;  // the object as fetched, written to the data folder when it becomes active
    Values values;
};

ConfigValue ToConfigValue(const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::boolean: return ConfigValue(value.get<bool>());
        case Type::number_integer: return ConfigValue(value.get<int64_t>());
        // The parser gives non-negative integers this type, so a plain 5 arrives here and becomes
        // a signed 5. Numbers above the int64_t maximum, such as 9223372036854775808, become a
        // double and may lose precision.
        case Type::number_unsigned: {
            uint64_t number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return ConfigValue(static_cast<int64_t>(number));
            return ConfigValue(static_cast<double>(number));
        }
        case Type::number_float: return ConfigValue(value.get<double>());
        case Type::string: return ConfigValue(value.get<std::string>());
        default:
            // Null, arrays and objects have no matching value type, so their compact JSON text is
            // kept instead: a list of 1 and 2 becomes "[1,2]".
            return ConfigValue(ConfigValue::Unreadable{
                value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    }
}

// The document, or why it is not a configuration (set in `why`).
std::optional<Document> ParseDocument(std::string_view text, std::string& why) {
    // With exceptions turned off, broken input comes back as a discarded value, which is tested
    // next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        why = "the document is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = std::string("the document is a JSON ") + json.type_name() + ", not an object";
        return std::nullopt;
    }
    Document document{json, {}};
    for (auto& [key, value] : json.items()) document.values.emplace(key, ToConfigValue(value));
    return document;
}

// The URL fit for a log line. Beyond what the web request leaves out (user name, password), the query
// and fragment go too: a configuration URL may carry an access token there.
std::string UrlForLog(const std::string& url) {
    std::string shown = platform::WebUrl::ForDisplay(url);
    // "config.json?v=2#a" becomes "config.json"; without either sign, find_first_of gives npos and
    // the whole text stays.
    return shown.substr(0, shown.find_first_of("?#"));
}

// Why the request failed, without the URL that the web request puts in front of it.
std::string FailureReason(const std::string& url, const platform::WebResponse& response) {
    // FinishFetch takes an empty reason for success, so a failure without a message needs a text
    // of its own.
    if (response.error.empty()) return "the request failed";
    std::string prefix = platform::WebUrl::ErrorLine(url, "");
    return response.error.starts_with(prefix) ? response.error.substr(prefix.size()) : response.error;
}

std::string ActiveFilePath() {
    return platform::Application::persistentDataPath() + "/" + DesktopRemoteConfig::activeFileName;
}

// Written beside the old file and renamed over it, so a crash never leaves half a document.
void WriteActiveFile(const nlohmann::json& json) {
    std::string path = ActiveFilePath();
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Leaving here keeps the previous active file untouched, as only the temporary one has
        // been written.
        if (!out.flush()) {
            platform::Log::Error("Cannot write the active remote configuration to " + temporary);
            return;
        }
    }
    std::error_code error;
    // The block above has closed the stream by now, which Windows needs before a rename. The
    // error_code overload reports failure without throwing.
    std::filesystem::rename(temporary, path, error);
    if (error) platform::Log::Error("Cannot replace " + path + ": " + error.message());
}

std::optional<Document> ReadActiveFile() {
    std::string path = ActiveFilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;  // nothing activated on this device yet
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    std::optional<Document> document = ParseDocument(text.str(), why);
    if (!document)
        platform::Log::Error("Ignoring the stored remote configuration " + path + ": " + why);
    return document;
}

}  // namespace

// Held by shared_ptr so that a request still running can finish after the DesktopRemoteConfig
// object is gone.
struct DesktopRemoteConfig::State {
    std::mutex mutex;
    bool loaded = false;                // the active values have been read from the data folder
    Values active;
    std::optional<Document> fetched;    // fetched and not yet activated
    ConfigInfo info;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess;

    // Called with the mutex held. Reading lazily lets the data folder be chosen after construction.
    void EnsureLoaded() {
        if (loaded) return;
        // Set before reading, so a missing or unusable file is tried once and not again at every
        // lookup.
        loaded = true;
        if (std::optional<Document> stored = ReadActiveFile()) active = std::move(stored->values);
    }

    // Records the outcome, then settles the task. A failure leaves an earlier fetched document and
    // lastSuccess in place, so that document can still be activated.
    void FinishFetch(const CloudTask<void>& task, std::optional<Document> document, const std::string& why) {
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
        // The lock has been released here: a continuation that calls Info or GetValue would
        // otherwise block on the same mutex.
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
        // Without an earlier success this is false. With an expiration of 3600 seconds, a success
        // 600 seconds ago still counts; with 0, a request is always made. The steady clock keeps
        // changes of the system time out of it.
        bool fresh = state_->lastSuccess && std::chrono::steady_clock::now() - *state_->lastSuccess < cacheExpiration;
        if (fresh) {
            // The values of the last fetch are recent enough: the fetch succeeds without a request.
            state_->info.lastFetchStatus = LastFetchStatus::Success;
            // Posted rather than completed here, where the mutex is still held.
            platform::MainThread::Post([task] { task.Complete(); });
            return task;
        }
        state_->info.lastFetchStatus = LastFetchStatus::Pending;
    }

    std::string url = platform::Prefs::GetString(urlPreference, "");
    // The callbacks capture this copy and not `this`, which may be destroyed before the response
    // arrives.
    std::shared_ptr<State> state = state_;
    if (url.empty()) {
        platform::Log::Info("No remote configuration URL is set: the fetch fails");
        platform::MainThread::Post(
            [state, task] { state->FinishFetch(task, std::nullopt, "no remote configuration URL is set"); });
        return task;
    }

    platform::WebRequest::Options options;
    options.maxBytes = kMaxDocumentBytes;
    platform::WebRequest::Get(url, options, [state, task, url](const platform::WebResponse& response) {
        std::string why;
        std::optional<Document> document;
        // ParseDocument fills `why` only when it returns nothing, so a document and a reason never
        // reach FinishFetch together.
        if (!response.ok)
            why = FailureReason(url, response);
        else
            document = ParseDocument(response.text(), why);
        if (!document)
            platform::Log::Error("Fetching the remote configuration from " + UrlForLog(url) + " failed: " + why);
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
        // Must come before the new values are taken over; otherwise the first later lookup would
        // load the stored file over them.
        state_->EnsureLoaded();
        if (state_->fetched) {
            // A failed write is only logged: the values still become active for this run, but the
            // next run starts from the older file, if there is one.
            WriteActiveFile(state_->fetched->json);
            state_->active = std::move(state_->fetched->values);
            // Clearing it makes a second activation without a new fetch complete with false.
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
    // The map is ordered, so the keys come out sorted.
    for (auto& [key, value] : state_->active) keys.push_back(key);
    return keys;
}

ConfigValue DesktopRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    state_->EnsureLoaded();
    auto found = state_->active.find(key);
    // Returns a copy, which stays valid when a later activation replaces the active values. An
    // unknown key gives a default ConfigValue.
    return found != state_->active.end() ? found->second : ConfigValue{};
}

}  // namespace cloud
