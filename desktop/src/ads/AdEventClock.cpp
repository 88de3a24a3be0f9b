#include "desktop/ads/AdEventClock.h"

#include "platform/routine/RoutineWaits.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace desktop {

namespace {

// Object ids are never reused, so after a Runtime::Reset this reads as gone and a new clock is made.
WeakRef<AdEventClock> running;

}  // namespace

void AdEventClock::After(float seconds, std::function<void()> work) {
    if (!running) {
        SceneObject* holder = SceneObject::Create(kObjectName);
        holder->DontDestroyOnLoad();
        running = holder->AddComponent<AdEventClock>();
    }
    running->StartRoutine(RunAfter(seconds, std::move(work)));
}

Routine AdEventClock::RunAfter(float seconds, std::function<void()> work) {
    co_await WaitForSecondsRealtime{seconds};
    work();
}

}  // namespace desktop
