/*
 * Fixes the deadline on the real-time clock at suspension, so changes to the game time scale don't
 * move it.
 */
#include "platform/routine/WaitForSecondsRealtime.h"

#include "platform/scene/Time.h"

namespace platform {

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::SecondsRealtime;
    wait.until = Time::realtimeAsDouble + seconds;
    detail::SetWait(h, wait);
}

}  // namespace platform
