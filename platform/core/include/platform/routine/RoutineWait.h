#pragma once
#include <functional>

namespace platform {

// What a suspended routine is waiting for. Written by the awaitables, read by the RoutineScheduler.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;  // Seconds: game time; SecondsRealtime: real time
    int frame = 0;  // frame in which the wait began
    unsigned long long phase = 0;  // routine phase count when the wait began
    const std::function<bool()>* predicate = nullptr;  // Until: lives in the awaiting coroutine frame
};

}  // namespace platform
