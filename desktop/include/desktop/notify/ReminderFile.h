#pragma once
#include <string>
#include <vector>

#include "game/messaging/notify/Reminder.h"

namespace desktop {

// The pending reminders of the desktop stand-in: "reminders.json" in the data folder, a JSON array with
// one object per reminder, earliest due first:
//   {"id": 123, "scheduled_at": 1767000000, "due_at": 1767086400, "delay_hours": 24,
//    "title": "...", "message": "...", "ticker": "Ticker", "sound": true, "vibration": true, "light": true,
//    "small_icon": "star", "small_icon_colour": [0, 0.5, 0, 1], "large_icon": "app_icon"}
// Times are seconds since the epoch.
class ReminderFile {
public:
    static constexpr const char* fileName = "reminders.json";

    static std::string PathIn(const std::string& folder) { return folder + "/" + fileName; }

    struct Contents {
        std::vector<game::notify::Reminder> reminders;
        std::string unusable;  // empty, or why what is there as a whole is no list of reminders
        std::string unreadable;  // empty, or why the file could not be read now (the system's error)
    };

    // The reminders kept at `path`; none when there is no file. Something other than a regular file, or
    // a file that is not the array above, counts as none and says why in `unusable`; a file that could
    // not be opened or read for a reason that is not its content (an I/O error, no descriptor left)
    // counts as none and says why in `unreadable`. An entry with a missing or mistyped field is left
    // out with an error line. Opening the file never waits: a FIFO in its place is refused at once.
    static Contents Read(const std::string& path);
    // Read's reminders, with an error line when the file is unusable. The game plays on either way.
    static std::vector<game::notify::Reminder> Load(const std::string& path);
    // Replaces the file with `reminders` in one step (DataFile::Replace: written beside it, then renamed
    // over it), so that a reader never sees half a list and a link in its place is never followed. A file that its owner or the system keeps from being changed is
    // never replaced. Empty when saved; otherwise why not, for the caller to report.
    static std::string Save(const std::string& path, const std::vector<game::notify::Reminder>& reminders);
};

}  // namespace desktop
