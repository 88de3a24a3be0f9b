#pragma once
#include "platform/routine/Routine.h"

namespace platform {

// Suspends a routine for `seconds` of scaled game time (Time::time). It resumes in the routine phase
// of the first later frame at which that much game time has passed.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
