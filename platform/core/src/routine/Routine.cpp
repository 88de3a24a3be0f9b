/*
 * Owns a coroutine frame and links nested routines. A child shares its parent's state, whose leaf
 * names the innermost routine; awaiting moves leaf down to the child, finishing moves it back up.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineState.h"

namespace platform {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        // Leaves o empty, so the frame is destroyed only once.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // Recorded for the scheduler, which logs it and stops the whole routine (parents included).
    if (state != nullptr) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    // After an error the parent is not resumed; control returns to whoever resumed the chain.
    if (p.parent && p.state != nullptr && !p.state->error) {
        p.state->leaf = p.parent;
        return p.parent;  // the parent continues in this same step
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.state = parent.promise().state;
    c.parent = parent;
    if (c.state != nullptr) c.state->leaf = child;
    // Returning the handle starts the child at once, in the same step.
    return child;
}

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait) {
    if (RoutineState* state = h.promise().state) RoutineScheduler::SetWait(*state, wait);
}
}  // namespace detail

}  // namespace platform
