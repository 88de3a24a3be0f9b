/*
 * Calls ShowDue at a fixed period from a routine on a scene object of its own, which survives
 * scene loads.
 */
#include "desktop/notify/ReminderWatch.h"

#include "desktop/notify/DesktopNotifications.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/SceneObject.h"

namespace desktop {

using namespace game;
using namespace game::notify;

ReminderWatch* ReminderWatch::StartFor(DesktopNotifications& notifications) {
    platform::SceneObject* holder = platform::SceneObject::Create(kObjectName);
    holder->DontDestroyOnLoad();
    ReminderWatch* watch = holder->AddComponent<ReminderWatch>();
    watch->notifications_ = &notifications;
    watch->StartRoutine(watch->Watch());
    return watch;
}

platform::Routine ReminderWatch::Watch() {
    for (;;) {
        // Waiting first keeps ShowDue from running while the constructor that called StartFor is
        // still at work.
        co_await platform::WaitForSecondsRealtime{kPeriodSeconds};
        notifications_->ShowDue();
    }
}

}  // namespace desktop
