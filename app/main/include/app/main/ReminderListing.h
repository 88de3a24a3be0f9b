#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/messaging/notify/Reminder.h"

namespace app {

// What `quellix --reminders` prints: the pending reminders of the data folder, earliest due first, one
// line each with its due time (local time), how far off that is, its id and its text (a tab or a line
// break in it written as \t or \n, so each reminder stays on one line). "No reminders pending." when
// there are none.
class ReminderListing {
public:
    static std::string Text(const std::vector<game::notify::Reminder>& reminders, int64_t now);
    // The listing of the reminders kept in `dataFolder`, at the current time.
    static std::string OfFolder(const std::string& dataFolder);
};

}  // namespace app
