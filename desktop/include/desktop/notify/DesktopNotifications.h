#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/notify/ReminderWatch.h"
#include "game/messaging/notify/NotificationSdk.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"

namespace desktop {

// The notification facility on the desktop. The pending reminders live in the data folder
// (ReminderFile), written at every change, so they outlast the game and `quellix --reminders` can list
// them. While the game runs, a reminder whose due time has come is taken off the list, logged and shown
// through the desktop's notification service (DesktopNotifier) when there is one. A reminder that
// fell due while the game was closed waits in the file until the next game start cancels it: the desktop
// has no service that would wake the game to show it.
//
// The stand-in writes that file, so one it cannot read as reminders (something other than a regular
// file, bytes that are no list) is set aside at the start (ReminderFile, FileAside) with one error line,
// and the next save starts a fresh one. A file that cannot be written (read-only, a full disk) leaves
// the reminders in memory: the first failed save of a start says so in one error line, later ones are quiet.
class DesktopNotifications : public game::notify::NotificationSdk {
public:
    // Seconds since the epoch; empty: the system clock. Tests set it to move the wall clock.
    inline static std::function<int64_t()> clock;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{clock};

    // Reads the reminders kept in the data folder and starts watching for due ones.
    DesktopNotifications();
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void CancelAllNotifications() override;
    void ScheduleNotification(const game::notify::Reminder& request) override;

    // The pending reminders, earliest due first.
    const std::vector<game::notify::Reminder>& Pending() const { return pending_; }
    // Takes every reminder due by now off the list, then logs and shows each one.
    void ShowDue();

    static int64_t Now();

private:
    static std::vector<game::notify::Reminder> LoadAtStart(const std::string& path);
    void Save();

    std::string path_;
    bool saveFailureReported_ = false;
    std::vector<game::notify::Reminder> pending_;
    platform::WeakRef<ReminderWatch> watch_;
};

}  // namespace desktop
