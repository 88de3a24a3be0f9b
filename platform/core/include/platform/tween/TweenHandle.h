#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace platform {

// Names one tween. Calls on a handle whose tween has finished or was killed do nothing.
// Chain the settings at creation: Tween::Scale(obj, target, 0.1f).SetEase(Ease::OutBack).OnComplete(f).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);  // game time before the tween starts moving
    TweenHandle& OnComplete(std::function<void()> done);  // after the final value is written
    void Kill();  // stops where it is, without OnComplete
    bool IsActive() const;  // waiting for its delay or running
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

}  // namespace platform
