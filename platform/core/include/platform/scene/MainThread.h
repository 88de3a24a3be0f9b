#pragma once
#include <functional>

#include "platform/scene/Object.h"
#include "platform/scene/WeakRef.h"

namespace platform {

// Work handed to the main thread from any thread (web request completions, SDK stand-in callbacks).
// The frame loop runs everything posted so far at the start of each frame, in posting order; work posted
// while that batch runs (also by the batch itself) waits for the next frame. A callback that throws is
// logged as an error line and the rest of the batch still runs.
//
// Work that belongs to a component or scene object names it as its owner, and is dropped (never
// called) when the owner no longer exists at the moment the work would run; a null owner counts as
// gone. Work that belongs to nobody uses the overload without an owner and always runs.
class MainThread {
public:
    static void Post(std::function<void()> work);  // thread-safe
    // Thread-safe too: the owner's handle is only copied here and asked about on the main thread. Make
    // the handle on the main thread (any WeakRef converts, as do `this` and other raw pointers).
    static void Post(const WeakRef<Object>& owner, std::function<void()> work);
    static int RunPending();  // main thread only; returns how many ran (dropped work does not count)
    // Forgets everything posted and not yet run (Runtime::Reset).
    static void DropPending();
    static bool IsMainThread();
    // Called once at start-up (and by test fixtures). Until then the main thread is the one that started
    // the program.
    static void SetMainThreadToCurrent();

    // For the state only the main thread may touch (the scene tree, routines, tweens, the preference
    // store): in a debug build, a call off the main thread aborts with one line naming `what` and both
    // threads. Release builds compile the check out.
    static void Require(const char* what) {
#ifndef NDEBUG
        if (!IsMainThread()) AbortOffMainThread(what);
#else
        (void)what;
#endif
    }

private:
    [[noreturn]] static void AbortOffMainThread(const char* what);
};

}  // namespace platform
