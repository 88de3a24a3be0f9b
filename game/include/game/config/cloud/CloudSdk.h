#pragma once
#include <memory>
#include <string_view>

#include "game/config/cloud/CloudTask.h"
#include "game/config/cloud/DependencyStatus.h"
#include "game/config/cloud/RemoteConfig.h"

namespace game {

namespace cloud {

// The cloud SDK as the game uses it: the check that it can run on this device, its remote
// configuration and its analytics events. The game reaches it through Instance(), which is the default
// of the bindings library the program links (on the desktop, its stand-in) unless another implementation
// (a test's script) has been installed. The default is made on first use; Runtime::Reset
// uninstalls an installed one and drops the default, so the next start makes it afresh.
class CloudSdk {
public:
    virtual ~CloudSdk() = default;

    virtual CloudTask<DependencyStatus> CheckDependenciesAsync() = 0;
    // Tries to make the SDK runnable (install or update what it needs); check again afterwards.
    virtual CloudTask<void> FixDependenciesAsync() = 0;
    virtual RemoteConfig& DefaultRemoteConfig() = 0;
    virtual void LogEvent(std::string_view name) = 0;

    static CloudSdk& Instance();
    // Installs `sdk` (not owned; null puts the default back) and returns the one in use before.
    static CloudSdk* SetInstance(CloudSdk* sdk);
    // Defined by the bindings library the program links, not by the game: the one seam of a port.
    static std::unique_ptr<CloudSdk> MakeDefault();
};

}  // namespace cloud

}  // namespace game
