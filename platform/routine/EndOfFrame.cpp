/*
 * Records an end-of-frame wait in the routine's state, where the scheduler checks it.
 */
#include "platform/routine/EndOfFrame.h"

namespace platform {

void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    detail::SetWait(h, wait);
}

}  // namespace platform
