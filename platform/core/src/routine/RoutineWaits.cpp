/*
 * Each await_suspend fills in a RoutineWait and hands it to detail::SetWait without blocking;
 * RoutineScheduler::Due later tests such a record to decide when to resume.
 */
#include "platform/routine/RoutineWaits.h"

#include "platform/scene/Time.h"

namespace platform {
namespace {

void Suspend(Routine::Handle h, RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    detail::SetWait(h, wait);
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    // Fixed on the scaled clock: at 10.0, a wait of 1.5 is due at 11.5, however long that takes in
    // real time.
    wait.until = Time::timeAsDouble + seconds;
    detail::SetWait(h, wait);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::SecondsRealtime;
    wait.until = Time::realtimeAsDouble + seconds;
    detail::SetWait(h, wait);
}

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, RoutineWait::Kind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, RoutineWait::Kind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    // Only the address is kept, so this awaiter must stay alive until the routine resumes.
    wait.predicate = &predicate;
    detail::SetWait(h, wait);
}

}  // namespace platform
