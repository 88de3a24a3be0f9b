/*
 * Turns the reminders stored in a data folder into printable text. OfFolder loads and sorts them
 * and supplies the current time; Text then formats one line per reminder.
 */
#include "app/main/ReminderListing.h"

#include <algorithm>
#include <ctime>

#include "desktop/notify/DesktopNotifications.h"
#include "desktop/notify/ReminderFile.h"

namespace app {

using namespace game;

namespace {

std::string LocalTime(int64_t seconds) {
    const std::time_t time = std::time_t(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // strftime returns 0 when the result does not fit the buffer; the raw seconds are printed
    // then.
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) ? text : std::to_string(seconds);
}

// "in 5 h 59 min", or "5 min ago" for one past its due time.
std::string Distance(int64_t from, int64_t to) {
    // Kept non-negative so the division below works both ways; leftover seconds are dropped. 21599
    // s ahead gives "in 5 h 59 min", 300 s past gives "0 h 5 min ago".
    const int64_t gap = to >= from ? to - from : from - to;
    const std::string span = std::to_string(gap / 3600) + " h " + std::to_string(gap % 3600 / 60) + " min";
    return to >= from ? "in " + span : span + " ago";
}

std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else
            line += c;
    }
    return line;
}

}  // namespace

// Keeps the order it is given; sorting is up to the caller.
std::string ReminderListing::Text(const std::vector<notify::Reminder>& reminders, int64_t now) {
    if (reminders.empty()) return "No reminders pending.\n";
    std::string text =
        std::to_string(reminders.size()) + (reminders.size() == 1 ? " reminder" : " reminders") + " pending:\n";
    for (const notify::Reminder& r : reminders)
        text += LocalTime(r.dueAt) + " (" + Distance(now, r.dueAt) + ")  id " + std::to_string(r.id) + "  " +
                OneLine(r.message) + "\n";
    return text;
}

std::string ReminderListing::OfFolder(const std::string& dataFolder) {
    std::vector<notify::Reminder> reminders = desktop::ReminderFile::Load(desktop::ReminderFile::PathIn(dataFolder));
    // Stable, so reminders due at the same second stay in the order they were loaded.
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const notify::Reminder& a, const notify::Reminder& b) { return a.dueAt < b.dueAt; });
    return Text(reminders, desktop::DesktopNotifications::Now());
}

}  // namespace app
