/*
 * Keeps the pending reminders in memory, sorted by due time, and writes them to a file after
 * scheduling, cancelling or taking out due ones, so that the next run can load them. The
 * constructor also starts a watch, whose periodic ShowDue call takes due reminders off the front
 * of the list. Both insertion and removal rely on the sort order.
 */
#include "desktop/notify/DesktopNotifications.h"

#include <algorithm>
#include <chrono>

#include "desktop/notify/DesktopNotifier.h"
#include "desktop/notify/ReminderFile.h"
#include "platform/prefs/FileAside.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace desktop {

using namespace game;
using namespace game::notify;

DesktopNotifications::DesktopNotifications()
    : path_(ReminderFile::PathIn(platform::Application::persistentDataPath())),
      pending_(LoadAtStart(path_)),
      watch_(ReminderWatch::StartFor(*this)) {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Reminder& a, const Reminder& b) { return a.dueAt < b.dueAt; });
}

DesktopNotifications::~DesktopNotifications() {
    // The watch holds a bare pointer to this object; left alive, its routine would call ShowDue on
    // a destroyed one.
    if (watch_) platform::Destroy(watch_->gameObject());
}

int64_t DesktopNotifications::Now() {
    if (clock) return clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void DesktopNotifications::CancelAllNotifications() {
    pending_.clear();
    Save();
}

void DesktopNotifications::ScheduleNotification(const Reminder& request) {
    Reminder reminder = request;
    reminder.scheduledAt = Now();
    // Widened before multiplying, since 32 bits would overflow above 596523 hours. Two hours
    // scheduled at 1000 fall due at 8200.
    reminder.dueAt = reminder.scheduledAt + int64_t(reminder.delayHours) * 3600;
    // Equal due times keep their scheduling order: with 100, 200 and 300 pending, a new 200 goes
    // just before 300.
    const auto later = std::upper_bound(pending_.begin(), pending_.end(), reminder.dueAt,
                                        [](int64_t due, const Reminder& r) { return due < r.dueAt; });
    pending_.insert(later, reminder);
    Save();
}

void DesktopNotifications::ShowDue() {
    const int64_t now = Now();
    // In a sorted list the due reminders form a prefix; one due exactly now belongs to it.
    const auto firstLater =
        std::find_if(pending_.begin(), pending_.end(), [now](const Reminder& r) { return r.dueAt > now; });
    if (firstLater == pending_.begin()) return;
    const std::vector<Reminder> due(pending_.begin(), firstLater);
    // Removed and saved before showing, so that a crash midway does not repeat them in the next
    // run. One that fails to show is logged, not queued again.
    pending_.erase(pending_.begin(), firstLater);
    Save();
    for (const Reminder& reminder : due) {
        platform::Log::Info("Reminder due: " + reminder.title + ": " + reminder.message);
        const std::string why = DesktopNotifier::Show(reminder);
        if (!why.empty())
            platform::Log::Warning("Reminder not shown on the desktop: starting " + DesktopNotifier::program +
                                   " failed: " + why);
    }
}

std::vector<Reminder> DesktopNotifications::LoadAtStart(const std::string& path) {
    ReminderFile::Contents contents = ReminderFile::Read(path);
    if (!contents.unreadable.empty()) {
        // Nothing is known of its content, so it stays where it is.
        platform::Log::Error("Reminders: " + path + " " + contents.unreadable +
                             "; it is kept, and this run starts with no pending reminders");
        return {};
    }
    if (contents.unusable.empty()) return std::move(contents.reminders);
    std::string why;
    // Moved away so that the next Save does not write over the content.
    const std::string aside = platform::FileAside::Move(path, why);
    platform::Log::Error("Reminders: " + path + " " + contents.unusable +
                         (aside.empty() ? "; it counts as none and cannot be set aside: " + why
                                        : "; it is set aside as " + aside + " and a fresh list is kept"));
    return {};
}

void DesktopNotifications::Save() {
    const std::string why = ReminderFile::Save(path_, pending_);
    // Each change saves again, so a lasting failure is logged once only.
    if (why.empty() || saveFailureReported_) return;
    saveFailureReported_ = true;
    platform::Log::Error("Reminders: " + why + "; the reminders of this run stay in memory");
}

}  // namespace desktop
