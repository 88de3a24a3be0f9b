#pragma once
#include <functional>
#include <utility>

#include "platform/routine/Routine.h"

namespace platform {

// Suspends a routine until the predicate is true; it is tested in the routine phase of every frame
// after the one in which the wait began.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
