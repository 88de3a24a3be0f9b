#pragma once
#include "platform/routine/Routine.h"

namespace platform {

// Suspends a routine for `seconds` of real (unscaled) time, Time::realtimeSinceStartup.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
