#pragma once
#include <memory>

#include "game/config/cloud/RemoteConfig.h"

namespace desktop {

// The remote configuration on the desktop: the service's values are one JSON object, fetched from the
// URL in the preference "remote_config_url" (https, http or file; empty by default, and then every
// fetch fails as on a device without network). A document that is not JSON, not an object, over 1 MiB
// or nested deeper than 32 levels (see ConfigDocument) fails the fetch with an error line, and the values
// active before stay active.
//
// The active values are kept, compact, in "remote-config.json" in the data folder (written beside it and
// renamed over it), so a start whose fetch fails still reads the values activated at an earlier start, as
// the device SDK does; a copy that is not a regular file or that ConfigDocument refuses is ignored with an
// error line, as if there were none, and set aside (FileAside) for the next activation to write afresh.
// A copy that cannot be changed (read-only, immutable) is read and never replaced. Activation takes
// effect at once; its task completes on the main thread. FetchAsync reads the URL from the preference
// store, so it belongs on the main thread; the other calls may come from any thread.
class DesktopRemoteConfig final : public game::cloud::RemoteConfig {
public:
    static constexpr const char* urlPreference = "remote_config_url";
    static constexpr const char* activeFileName = "remote-config.json";

    DesktopRemoteConfig();
    ~DesktopRemoteConfig() override;

    game::cloud::CloudTask<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
    game::cloud::ConfigInfo Info() const override;
    game::cloud::CloudTask<bool> ActivateAsync() override;
    std::vector<std::string> Keys() const override;
    game::cloud::ConfigValue GetValue(std::string_view key) const override;

private:
    struct State;
    // Shared with the download in flight, which may finish after this object is gone.
    std::shared_ptr<State> state_;
};

}  // namespace desktop
