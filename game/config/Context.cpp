#include "game/config/Context.h"

#include <string>

#include "game/config/RemoteConfigController.h"
#include "game/config/cloud/CloudSdk.h"
#include "platform/services/Log.h"
#include "platform/scene/Time.h"

using namespace platform;
using namespace cloud;

namespace {

DependencyStatus StatusOf(const CloudTask<DependencyStatus>& check) {
    return check.IsFaulted() ? DependencyStatus::UnavailableOther : check.Result();
}

// On the main thread, once the final status is known.
void DependenciesResolved(const CloudTask<DependencyStatus>& check) {
    DependencyStatus status = StatusOf(check);
    if (status == DependencyStatus::Available) {
        RemoteConfigController::FetchData();
        return;
    }
    Log::Error("Could not resolve all cloud SDK dependencies: " + std::string(DependencyStatusName(status)));
}

}  // namespace

void Context::Init() {
    if (isInit) return;
    isInit = true;
    timeStartAds = Time::realtimeSinceStartup;

    CloudSdk* sdk = &CloudSdk::Instance();
    // This continuation may run on one of the SDK's threads: it only starts further SDK tasks.
    sdk->CheckDependenciesAsync().ContinueWith([sdk](const CloudTask<DependencyStatus>& check) {
        if (StatusOf(check) == DependencyStatus::Available) {
            check.ContinueWithOnMainThread(DependenciesResolved);
            return;
        }
        // One attempt at a fix; the check after it has the last word.
        sdk->FixDependenciesAsync().ContinueWith([sdk](const CloudTask<void>&) {
            sdk->CheckDependenciesAsync().ContinueWithOnMainThread(DependenciesResolved);
        });
    });
}
