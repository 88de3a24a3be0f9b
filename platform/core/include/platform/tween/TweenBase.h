#pragma once
#include <cstdint>
#include <functional>

#include <tweeny/tweeny.h>

#include "platform/scene/WeakRef.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;

// The timing shared by every tween: delay, duration, ease (a tweeny curve from 0 to 1), completion.
// Subclasses say what is animated: Begin reads the start value, Apply
// writes the value at an eased progress, Finish writes the exact target.
class TweenBase {
public:
    TweenBase(SceneObject* target, float duration);
    virtual ~TweenBase() = default;

    // Reads the start value when the tween is created; a delayed tween reads it again when its delay is over.
    void Created() { Begin(); }
    // One frame of scaled time. Returns false once the tween is over (finished, killed or orphaned).
    bool Advance(float deltaTime);
    void SetEase(Ease ease);
    void SetDelay(float seconds) { delay_ = seconds; }
    void OnComplete(std::function<void()> done) { onComplete_ = std::move(done); }
    void Kill() { dead_ = true; }
    bool dead() const { return dead_; }
    bool TargetIs(uint64_t instanceId) const { return hasTarget_ && target_.id() == instanceId; }

    uint64_t id = 0;
    int createdFrame = 0;

protected:
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
    virtual void Finish() = 0;
    SceneObject* target() const { return target_.get(); }

private:
    WeakRef<SceneObject> target_;
    bool hasTarget_ = false;
    tweeny::tween<float> curve_;
    double elapsed_ = 0.0;
    float delay_ = 0.0f;
    float duration_;
    bool started_ = false;
    bool dead_ = false;
    std::function<void()> onComplete_;
};

}  // namespace platform
