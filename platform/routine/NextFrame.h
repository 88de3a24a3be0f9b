#pragma once
#include "platform/routine/Routine.h"

namespace platform {

// Suspends a routine until the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
