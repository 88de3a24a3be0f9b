#include "game/config/cloud/CloudSdk.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/scene/ResetRegistry.h"

namespace game {

namespace cloud {

namespace {

std::atomic<CloudSdk*> installed{nullptr};

// Made on first use; every Runtime::Reset drops it, so the next start makes it afresh.
std::mutex defaultMutex;
std::unique_ptr<CloudSdk> defaultSdk;  // guarded by defaultMutex

CloudSdk& Default() {
    std::lock_guard lock(defaultMutex);
    if (!defaultSdk) defaultSdk = CloudSdk::MakeDefault();
    return *defaultSdk;
}

// Every Runtime::Reset uninstalls the SDK that was installed and forgets the default one.
const platform::ResetRegistry::Entry resetSdk{[] {
    installed.store(nullptr, std::memory_order_release);
    std::lock_guard lock(defaultMutex);
    defaultSdk.reset();
}};

}  // namespace

CloudSdk& CloudSdk::Instance() {
    CloudSdk* sdk = installed.load(std::memory_order_acquire);
    return sdk ? *sdk : Default();
}

CloudSdk* CloudSdk::SetInstance(CloudSdk* sdk) {
    CloudSdk* previous = installed.exchange(sdk, std::memory_order_acq_rel);
    return previous ? previous : &Default();
}

}  // namespace cloud

}  // namespace game
