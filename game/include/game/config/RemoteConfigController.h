#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/cloud/CloudTask.h"

namespace game {

// Copies the remote configuration into the settings at every start. Remote keys, how each is read, the
// value used when the key is absent, and the setting written, in the order they are written:
//   "show_item" int 1 -> ShowItem, "DelayAd" float 0.5 -> DelayAd, "DelayFullBanner" float 30 ->
//   DelayFullBanner, "ShowCross" int 0 -> ShowCross, "ShowAd" int 1 -> ShowAd.
// A value that cannot be read as the type asked for is an error line and then counts as absent.
class RemoteConfigController {
public:
    // Starts the fetch; FetchCompleted runs on the main thread once it has finished, whatever the outcome.
    // Its line "Fetch Completed" reads the same after a failed fetch, which adds the warning
    // "Fetch failed: <why>".
    static void FetchData();
    static void FetchCompleted(const cloud::CloudTask<void>& fetchTask);

    // One value of the active remote configuration, or defaultValue when the key is not active.
    static int32_t GetIntValue(std::string_view key, int32_t defaultValue);
    static float GetFloatValue(std::string_view key, float defaultValue);
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue);
};

}  // namespace game
