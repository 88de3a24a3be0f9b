#pragma once
#include <functional>

#include "platform/routine/Routine.h"

namespace platform {

// What a routine can `co_await` besides another routine. Each one writes its wait into the running
// routine's state and suspends; the RoutineScheduler resumes the routine in the phase the wait ends in.

// Suspends a routine for `seconds` of scaled game time (Time::time). It resumes in the routine phase
// of the first later frame at which that much game time has passed.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends a routine for `seconds` of real (unscaled) time, Time::realtimeSinceStartup.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends a routine until the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends a routine until the end of the frame, after drawing (the end of the current frame, or of
// the next one when awaited from an end-of-frame step).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends a routine until the predicate is true; it is tested in the routine phase of every frame
// after the one in which the wait began.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
