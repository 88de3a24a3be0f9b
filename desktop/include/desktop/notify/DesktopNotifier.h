#pragma once
#include <string>
#include <vector>

#include "game/messaging/notify/Reminder.h"
#include "platform/scene/ResetRegistry.h"

namespace desktop {

// Shows a reminder on the desktop through its notification service, by way of libnotify's
// `notify-send`: found on PATH and started directly with fixed arguments (no shell), so the reminder's
// text reaches the service as it is. Where the program is missing, or the desktop has no notification
// service, nothing is shown and the caller is told why.
class DesktopNotifier {
public:
    // The program started; tests point it at a script of their own.
    inline static std::string program = "notify-send";
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{program};

    // The command line for `reminder`: the app's name and icon, a sound hint when the reminder asks for
    // sound, then the title and the message after "--", so neither can be read as an option.
    static std::vector<std::string> CommandFor(const game::notify::Reminder& reminder);
    // Starts the program for `reminder`; empty, or why it could not be started.
    static std::string Show(const game::notify::Reminder& reminder);
};

}  // namespace desktop
