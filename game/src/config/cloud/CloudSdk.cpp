#include "game/config/cloud/CloudSdk.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "desktop/cloud/DesktopCloud.h"
#include "platform/scene/ResetRegistry.h"

namespace cloud {

namespace {

std::atomic<CloudSdk*> installed{nullptr};

// Made on first use; every Runtime::Reset drops it, so the next start reads its data folder afresh.
std::mutex standInMutex;
std::unique_ptr<DesktopCloud> standIn;  // guarded by standInMutex

CloudSdk& DesktopStandIn() {
    std::lock_guard lock(standInMutex);
    if (!standIn) standIn = std::make_unique<DesktopCloud>();
    return *standIn;
}

// Every Runtime::Reset uninstalls the SDK that was installed and forgets the desktop stand-in.
const platform::ResetRegistry::Entry resetSdk{[] {
    installed.store(nullptr, std::memory_order_release);
    std::lock_guard lock(standInMutex);
    standIn.reset();
}};

}  // namespace

CloudSdk& CloudSdk::Instance() {
    CloudSdk* sdk = installed.load(std::memory_order_acquire);
    return sdk ? *sdk : DesktopStandIn();
}

CloudSdk* CloudSdk::SetInstance(CloudSdk* sdk) {
    CloudSdk* previous = installed.exchange(sdk, std::memory_order_acq_rel);
    return previous ? previous : &DesktopStandIn();
}

}  // namespace cloud
