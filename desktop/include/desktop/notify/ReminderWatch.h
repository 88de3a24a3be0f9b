#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace desktop {

class DesktopNotifications;

// Lets the desktop stand-in show its due reminders while the game runs: a kept object ("Reminders")
// whose component asks the stand-in once a second of real time, in the routine phase, on the main
// thread. The stand-in makes it and destroys it with itself.
class ReminderWatch : public platform::Component {
public:
    static constexpr const char* kObjectName = "Reminders";
    static constexpr float kPeriodSeconds = 1.0f;

    // A kept object watching for `notifications` (not owned).
    static ReminderWatch* StartFor(DesktopNotifications& notifications);

private:
    platform::Routine Watch();
    DesktopNotifications* notifications_ = nullptr;
};

}  // namespace desktop
