#pragma once
#include "desktop/cloud/DesktopAnalytics.h"
#include "desktop/cloud/DesktopRemoteConfig.h"
#include "game/config/cloud/CloudSdk.h"

namespace desktop {

// The cloud SDK on the desktop, where it can always run: the dependency check yields Available and the
// fix has nothing to do, each completing on the main thread.
class DesktopCloud : public game::cloud::CloudSdk {
public:
    game::cloud::CloudTask<game::cloud::DependencyStatus> CheckDependenciesAsync() override;
    game::cloud::CloudTask<void> FixDependenciesAsync() override;
    game::cloud::RemoteConfig& DefaultRemoteConfig() override { return remoteConfig_; }
    void LogEvent(std::string_view name) override { analytics_.LogEvent(name); }

private:
    DesktopRemoteConfig remoteConfig_;
    DesktopAnalytics analytics_;
};

}  // namespace desktop
