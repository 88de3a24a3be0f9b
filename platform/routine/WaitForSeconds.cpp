/*
 * Fixes the deadline in game time at suspension: 0.5 seconds awaited at 10.0 gives 10.5.
 */
#include "platform/routine/WaitForSeconds.h"

#include "platform/scene/Time.h"

namespace platform {

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.until = Time::timeAsDouble + seconds;
    detail::SetWait(h, wait);
}

}  // namespace platform
