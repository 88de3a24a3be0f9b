#pragma once
#include "platform/routine/Routine.h"

namespace platform {

// Suspends a routine until the end of the frame, after drawing (the end of the current frame, or of
// the next one when awaited from an end-of-frame step).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
