#include "game/messaging/notify/NotificationSdk.h"

#include <memory>

#include "desktop/notify/DesktopNotifications.h"
#include "platform/scene/ResetRegistry.h"

namespace notify {

namespace {

NotificationSdk* installed = nullptr;
// Made on first use, so that it reads the data folder of this run; every Runtime::Reset drops it.
std::unique_ptr<DesktopNotifications> standIn;

NotificationSdk& DesktopStandIn() {
    if (!standIn) standIn = std::make_unique<DesktopNotifications>();
    return *standIn;
}

const platform::ResetRegistry::Entry resetSdk{[] {
    installed = nullptr;
    standIn.reset();
}};

}  // namespace

NotificationSdk& NotificationSdk::Instance() { return installed ? *installed : DesktopStandIn(); }

NotificationSdk* NotificationSdk::SetInstance(NotificationSdk* sdk) {
    NotificationSdk* previous = installed;
    installed = sdk;
    return previous ? previous : &DesktopStandIn();
}

}  // namespace notify
