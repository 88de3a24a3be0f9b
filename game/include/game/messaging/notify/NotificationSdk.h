#pragma once
#include <memory>

#include "game/messaging/notify/Reminder.h"

namespace game {

namespace notify {

// The device's local notification facility as the game uses it: cancel every pending notification of
// the app, and schedule one. The game reaches it through Instance(), which is the default of the bindings
// library the program links (on the desktop, its stand-in) unless another implementation (a test's
// recorder) has been installed. The default is made on first use, so that it reads the data folder of
// this run; Runtime::Reset uninstalls an installed one and drops the default. Main thread.
class NotificationSdk {
public:
    virtual ~NotificationSdk() = default;

    virtual void CancelAllNotifications() = 0;
    // Schedules `reminder` to be shown delayHours from now; the facility stamps scheduledAt and dueAt.
    virtual void ScheduleNotification(const Reminder& reminder) = 0;

    static NotificationSdk& Instance();
    // Installs `sdk` (not owned; null puts the default back) and returns the one in use before.
    static NotificationSdk* SetInstance(NotificationSdk* sdk);
    // Defined by the bindings library the program links, not by the game: the one seam of a port.
    static std::unique_ptr<NotificationSdk> MakeDefault();
};

}  // namespace notify

}  // namespace game
