#include "platform/scene/Component.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/MainThread.h"
#include "platform/services/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

Component::Component() = default;

Component::Component(const Component& other) : Object(CopyTag{}), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ != nullptr) Lifecycle::Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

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

std::unique_ptr<Component> Component::Clone() const { return cloner_ != nullptr ? cloner_(*this) : nullptr; }

void Component::RemapReferences(const CloneMap& /*map*/) {}

}  // namespace platform
