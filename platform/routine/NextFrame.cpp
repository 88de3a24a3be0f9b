/*
 * Records a wait that the scheduler finds due in a later frame's routine phase.
 */
#include "platform/routine/NextFrame.h"

namespace platform {

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    detail::SetWait(h, wait);
}

}  // namespace platform
