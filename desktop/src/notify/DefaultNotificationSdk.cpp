// The notification facility of a desktop program: the stand-in.
#include <memory>

#include "desktop/notify/DesktopNotifications.h"
#include "game/messaging/notify/NotificationSdk.h"

namespace game {

namespace notify {

std::unique_ptr<NotificationSdk> NotificationSdk::MakeDefault() {
    return std::make_unique<desktop::DesktopNotifications>();
}

}  // namespace notify

}  // namespace game
