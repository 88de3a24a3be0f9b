#pragma once
#include <string_view>

#include "game/config/cloud/CloudTask.h"
#include "game/config/cloud/DependencyStatus.h"
#include "game/config/cloud/RemoteConfig.h"

namespace cloud {

// The cloud SDK as the game uses it: the check that it can run on this device, its remote
// configuration and its analytics events. The game reaches it through Instance(), which is the desktop
// stand-in unless another implementation (a device binding, a test's script) has been installed.
// Runtime::Reset uninstalls an installed one and starts the desktop stand-in afresh.
class CloudSdk {
public:
    virtual ~CloudSdk() = default;

    virtual CloudTask<DependencyStatus> CheckDependenciesAsync() = 0;
    // Tries to make the SDK runnable (install or update what it needs); check again afterwards.
    virtual CloudTask<void> FixDependenciesAsync() = 0;
    virtual RemoteConfig& DefaultRemoteConfig() = 0;
    virtual void LogEvent(std::string_view name) = 0;

    static CloudSdk& Instance();
    // Installs `sdk` (not owned; null puts the desktop stand-in back) and returns the one in use before.
    static CloudSdk* SetInstance(CloudSdk* sdk);
};

}  // namespace cloud
