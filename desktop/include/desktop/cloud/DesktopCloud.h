#pragma once
#include "game/config/cloud/CloudSdk.h"
#include "desktop/cloud/DesktopAnalytics.h"
#include "desktop/cloud/DesktopRemoteConfig.h"

namespace cloud {

// The cloud SDK on the desktop, where it can always run: the dependency check yields Available and the
// fix has nothing to do, each completing on the main thread.
class DesktopCloud : public CloudSdk {
public:
    CloudTask<DependencyStatus> CheckDependenciesAsync() override;
    CloudTask<void> FixDependenciesAsync() override;
    RemoteConfig& DefaultRemoteConfig() override { return remoteConfig_; }
    void LogEvent(std::string_view name) override { analytics_.LogEvent(name); }

private:
    DesktopRemoteConfig remoteConfig_;
    DesktopAnalytics analytics_;
};

}  // namespace cloud
