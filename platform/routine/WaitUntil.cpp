/*
 * Records the predicate's address, not a copy, so the awaitable must outlive the wait.
 */
#include "platform/routine/WaitUntil.h"

namespace platform {

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = &predicate;
    detail::SetWait(h, wait);
}

}  // namespace platform
