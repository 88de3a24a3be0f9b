#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineWait.h"

namespace platform {

class Component;

// One started routine: the outermost coroutine, the innermost one currently awaited (where the next
// step resumes), what it waits for and who owns it.
class RoutineState {
public:
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    std::exception_ptr error;
    bool running = false;  // inside a step: the frame cannot be destroyed now
    bool stopRequested = false;  // stop once the current step suspends
    bool finished = false;
};

}  // namespace platform
