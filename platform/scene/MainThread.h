#pragma once
#include <functional>

namespace platform {

// Work handed to the main thread from any thread (web request completions, SDK stand-in callbacks).
// The frame loop runs everything posted so far at the start of each frame, in posting order; work posted
// while that batch runs (also by the batch itself) waits for the next frame. A callback that throws is
// logged as an error line and the rest of the batch still runs.
class MainThread {
public:
    static void Post(std::function<void()> work);  // thread-safe
    static int RunPending();                        // main thread only; returns how many ran
    static bool IsMainThread();
    // Called once at start-up (and by test fixtures). Until then the main thread is the one that started
    // the program.
    static void SetMainThreadToCurrent();
};

}  // namespace platform
