/*
 * Fetches remote config values and copies them into DataManager. FetchData starts an asynchronous
 * fetch; its continuation, FetchCompleted, runs on the main thread, requests activation if the
 * fetch succeeded, and then stores the settings. The three getters share one pattern: a key that
 * is not active gives the caller's default, and an active value that cannot be converted is logged
 * and replaced by that default.
 */
#include "game/config/RemoteConfigController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "game/config/DataManager.h"
#include "game/config/cloud/CloudSdk.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

using namespace cloud;

namespace {

bool IsActiveKey(const RemoteConfig& remoteConfig, std::string_view key) {
    // Tells an absent key, for which the default is normal, from a present but unreadable value,
    // which is logged as an error. The key list is fetched and searched anew at each lookup.
    std::vector<std::string> keys = remoteConfig.Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void LogUnreadable(std::string_view key, const ConfigValue& value, std::string_view wanted) {
    // Describe() puts quotes around strings, so the text "5" and the number 5 look different in
    // the log.
    Log::Error("Remote value \"" + std::string(key) + "\" cannot be read as " + std::string(wanted) + ": " +
                   Log::Excerpt(value.Describe()) + "; the default applies",
               Log::Channel::Diagnostic);
}

// UTC, to the second: "2024-05-01 08:30:00 UTC".
std::string FormatFetchTime(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // With a four-digit year the text takes 23 characters and a terminator, so it fits the 32
    // bytes.
    size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return std::string(text, length);
}

}  // namespace

void RemoteConfigController::FetchData() {
    // A cache of one second: anything older is fetched again, which in effect means at every start.
    CloudSdk::Instance()
        .DefaultRemoteConfig()
        .FetchAsync(std::chrono::seconds(1))
        .ContinueWithOnMainThread(FetchCompleted);
}

void RemoteConfigController::FetchCompleted(const CloudTask<void>& fetchTask) {
    if (fetchTask.IsCompleted()) Log::Info("<color=green>Fetch Completed</color>");
    // The line above reads the same whatever the outcome: this one tells a failure apart.
    if (fetchTask.IsFaulted()) Log::Warning("Fetch failed: " + fetchTask.Error(), Log::Channel::Diagnostic);

    RemoteConfig& remoteConfig = CloudSdk::Instance().DefaultRemoteConfig();
    // The config's own status decides here, not the task, and a failed fetch skips only the
    // activation.
    if (remoteConfig.Info().lastFetchStatus == LastFetchStatus::Success) {
        // The capture refers to the config object itself, so that object must outlive the
        // activation.
        remoteConfig.ActivateAsync().ContinueWithOnMainThread([&remoteConfig](const CloudTask<bool>&) {
            Log::Info("Remote data loaded and ready (last fetch time " +
                      FormatFetchTime(remoteConfig.Info().fetchTime) + ").");
        });
        Log::Info("Active");
    }

    // Not waiting for the activation: these see whatever is active at this moment, and after a failed
    // fetch they write the values of an earlier start, or the defaults below.
    DataManager::SetShowItem(GetIntValue("show_item", 1));
    DataManager::SetDelayAd(GetFloatValue("DelayAd", 0.5f));
    DataManager::SetDelayFullBanner(GetFloatValue("DelayFullBanner", 30.0f));
    DataManager::SetShowCross(GetIntValue("ShowCross", 0));
    DataManager::SetShowAd(GetIntValue("ShowAd", 1));

    Log::Info(GetStringValue("show_item", "0"));
}

int32_t RemoteConfigController::GetIntValue(std::string_view key, int32_t defaultValue) {
    RemoteConfig& remoteConfig = CloudSdk::Instance().DefaultRemoteConfig();
    if (!IsActiveKey(remoteConfig, key)) return defaultValue;
    ConfigValue value = remoteConfig.GetValue(key);
    // Whole doubles count too: 30.0 gives 30, while 2.5 or the text "30" falls through to the log
    // and the default. 4294967297 (2^32 + 1) is read as an int64 and comes back as 1.
    if (std::optional<int64_t> number = value.Int64Value())
        return static_cast<int32_t>(*number);  // keeps the low 32 bits
    LogUnreadable(key, value, "an integer");
    return defaultValue;
}

float RemoteConfigController::GetFloatValue(std::string_view key, float defaultValue) {
    RemoteConfig& remoteConfig = CloudSdk::Instance().DefaultRemoteConfig();
    if (!IsActiveKey(remoteConfig, key)) return defaultValue;
    ConfigValue value = remoteConfig.GetValue(key);
    std::optional<double> number = value.DoubleValue();
    // Casting a double beyond the float range is undefined, so 1e39 takes the default. NaN and
    // infinity fail the same comparison.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return static_cast<float>(*number);
    LogUnreadable(key, value, "a float");
    return defaultValue;
}

std::string RemoteConfigController::GetStringValue(std::string_view key, std::string_view defaultValue) {
    RemoteConfig& remoteConfig = CloudSdk::Instance().DefaultRemoteConfig();
    if (!IsActiveKey(remoteConfig, key)) {
        Log::Info("NO Key:" + std::string(key));
        return std::string(defaultValue);
    }
    ConfigValue value = remoteConfig.GetValue(key);
    // Numbers and flags convert as well, 30.0 to "30" and true to "true", so only an Unreadable
    // value gets past this line.
    if (std::optional<std::string> text = value.StringValue()) return *text;
    LogUnreadable(key, value, "a string");
    return std::string(defaultValue);
}

}  // namespace game
