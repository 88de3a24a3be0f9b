// The routine members of Component (declared in scene/Component.h): they hand over to the scheduler,
// which knows components, so that scene/ need not know routines.
#include <string>
#include <utility>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

namespace platform {

RoutineHandle Component::StartRoutine(Routine routine) {
    MainThread::Require("StartRoutine");
    if (!routine.valid()) return {};
    if (!IsAlive() || gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        Log::Error("StartRoutine: '" + (gameObject_ != nullptr ? gameObject_->name : std::string("?")) +
                   "' is inactive or destroyed, so the routine was not started");
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() {
    if (routineCount_ > 0) RoutineScheduler::StopAllFor(this);
}

}  // namespace platform
