#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/cloud/CloudTask.h"
#include "game/config/cloud/ConfigInfo.h"
#include "game/config/cloud/ConfigValue.h"

namespace game {

namespace cloud {

// The remote configuration of the cloud SDK: named values kept by the cloud service. A fetch brings the
// service's values to the device; activation makes the fetched values the active ones, which are what
// the key list and the value reads see.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Fetches the values unless the last successful fetch is younger than `cacheExpiration`. The task
    // fails when the values could not be fetched; Info() then reports Failure.
    virtual CloudTask<void> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    virtual ConfigInfo Info() const = 0;
    // Makes the fetched values active; yields false when there was nothing new to activate.
    virtual CloudTask<bool> ActivateAsync() = 0;
    // The keys of the active values.
    virtual std::vector<std::string> Keys() const = 0;
    // The active value of a key (an unreadable one when the key is not active).
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace cloud

}  // namespace game
