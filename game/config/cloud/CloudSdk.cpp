/*
 * Holds the process-wide SDK pointer and falls back to a DesktopCloud, built on first use, while
 * none is installed.
 */
#include "game/config/cloud/CloudSdk.h"

#include <atomic>

#include "game/config/cloud/DesktopCloud.h"

namespace cloud {

namespace {

std::atomic<CloudSdk*> installed{nullptr};

CloudSdk& DesktopStandIn() {
    static DesktopCloud desktop;
    return desktop;
}

}  // namespace

CloudSdk& CloudSdk::Instance() {
    CloudSdk* sdk = installed.load(std::memory_order_acquire);
    return sdk ? *sdk : DesktopStandIn();
}

CloudSdk* CloudSdk::SetInstance(CloudSdk* sdk) {
    CloudSdk* previous = installed.exchange(sdk, std::memory_order_acq_rel);
    // The previous SDK is never reported as null, so a caller can reinstall it later.
    return previous ? previous : &DesktopStandIn();
}

}  // namespace cloud
