#pragma once
#include <functional>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace desktop {

// Where the desktop ad stand-ins keep their delayed events: a kept object ("AdEvents") whose component
// runs each piece of work after a wait in real time, in the routine phase of a later frame, on the main
// thread. Made on first use; a Runtime::Reset drops it with everything still waiting.
class AdEventClock : public platform::Component {
public:
    static constexpr const char* kObjectName = "AdEvents";

    // Runs `work` once `seconds` of real time have passed, at the earliest in the next frame.
    static void After(float seconds, std::function<void()> work);

private:
    static platform::Routine RunAfter(float seconds, std::function<void()> work);
};

}  // namespace desktop
