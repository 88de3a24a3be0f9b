#pragma once
#include <coroutine>
#include <exception>
#include <utility>

// What Component::StartRoutine returns: whoever starts a routine gets its handle.
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineWait.h"

namespace platform {

class RoutineState;

// A timed routine: a C++20 coroutine returning Routine, e.g.
//     Routine Blink() { Hide(); co_await WaitForSeconds{0.5f}; Show(); }
// started with Component::StartRoutine(Blink()). It can wait on WaitForSeconds (game time),
// WaitForSecondsRealtime, NextFrame, EndOfFrame (after drawing), WaitUntil{predicate}, or on another
// Routine (`co_await Child();` resumes the parent in the same step in which the child ends).
// A Routine that is never started or awaited is destroyed without running.
// Write routines as member functions (or lambdas without captures that take what they need as
// parameters): a coroutine keeps its parameters, but not the captures of a lambda that has gone.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;  // shared by a routine and the children it awaits
        std::coroutine_handle<> parent;  // set while awaited by another routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a child routine runs it at once inside the parent's step.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() const& noexcept { return {handle_}; }
    ChildAwaiter operator co_await() const&& noexcept { return {handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Every awaitable writes its wait into the running routine's state and suspends.
namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait);
}

}  // namespace platform

#include "platform/routine/RoutineWaits.h"
