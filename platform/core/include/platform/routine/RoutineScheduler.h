#pragma once
#include <cstdint>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {

class Component;
class RoutineState;

// Keeps every started routine and resumes them in the routine phases of the frame loop. Steps never
// allocate: waits are written into the routine's state, and states live until their routine ends.
class RoutineScheduler {
public:
    static RoutineHandle Start(Routine routine, Component* owner);
    static void Stop(RoutineHandle handle);
    static void StopAllFor(Component* owner);
    // Resumes every routine due in this phase: the routine phase after Update, or the end of frame.
    static void RunPhase(bool endOfFrame);
    static void Clear();
    static int RunningCount();

    // For the awaitables: records the wait of the routine that is suspending.
    static void SetWait(RoutineState& state, RoutineWait wait);

private:
    static void Step(RoutineState& state);
    static void Finish(RoutineState& state);
    static void RequestStop(RoutineState& state);
    static bool Due(const RoutineState& state, bool endOfFrame, unsigned long long phase);
    static void Compact();
};

}  // namespace platform
