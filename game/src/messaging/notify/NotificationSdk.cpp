#include "game/messaging/notify/NotificationSdk.h"

#include <memory>

#include "platform/scene/ResetRegistry.h"

namespace game {

namespace notify {

namespace {

NotificationSdk* installed = nullptr;
// Made on first use, so that it reads the data folder of this run; every Runtime::Reset drops it.
std::unique_ptr<NotificationSdk> defaultSdk;

NotificationSdk& Default() {
    if (!defaultSdk) defaultSdk = NotificationSdk::MakeDefault();
    return *defaultSdk;
}

const platform::ResetRegistry::Entry resetSdk{[] {
    installed = nullptr;
    defaultSdk.reset();
}};

}  // namespace

NotificationSdk& NotificationSdk::Instance() { return installed ? *installed : Default(); }

NotificationSdk* NotificationSdk::SetInstance(NotificationSdk* sdk) {
    NotificationSdk* previous = installed;
    installed = sdk;
    return previous ? previous : &Default();
}

}  // namespace notify

}  // namespace game
