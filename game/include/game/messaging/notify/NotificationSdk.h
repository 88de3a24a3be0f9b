#pragma once
#include "game/messaging/notify/Reminder.h"

namespace notify {

// The device's local notification facility as the game uses it: cancel every pending notification of
// the app, and schedule one. The game reaches it through Instance(), which is the desktop stand-in
// unless another implementation (a device binding, a test's recorder) has been installed.
// Runtime::Reset uninstalls an installed one and starts the desktop stand-in afresh. Main thread.
class NotificationSdk {
public:
    virtual ~NotificationSdk() = default;

    virtual void CancelAllNotifications() = 0;
    // Schedules `reminder` to be shown delayHours from now; the facility stamps scheduledAt and dueAt.
    virtual void ScheduleNotification(const Reminder& reminder) = 0;

    static NotificationSdk& Instance();
    // Installs `sdk` (not owned; null puts the desktop stand-in back) and returns the one in use before.
    static NotificationSdk* SetInstance(NotificationSdk* sdk);
};

}  // namespace notify
