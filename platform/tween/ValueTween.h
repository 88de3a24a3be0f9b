/*
 * Interpolates between two values fixed at construction and hands each result to a setter. Finish
 * passes to_ itself, so the last value is exact even if the ease overshot.
 */
#pragma once
#include <functional>

#include "platform/math/Color.h"
#include "platform/tween/TweenBase.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// Any value handed to a setter every step (image colours, slider values, ...).
template <class T>
class ValueTween : public TweenBase {
public:
    ValueTween(const T& from, const T& to, float duration, std::function<void(const T&)> setter, SceneObject* owner)
        : TweenBase(owner, duration), from_(from), to_(to), setter_(std::move(setter)) {}

protected:
    void Apply(float eased) override {
        // Calling an empty std::function would throw.
        if (setter_) setter_(Interpolate(eased));
    }
    void Finish() override {
        if (setter_) setter_(to_);
    }

private:
    T Interpolate(float t) const {
        // float has no members, so it is computed here: 2 to 4 at 1.1 gives 4.2. Other types need
        // a static LerpUnclamped.
        if constexpr (std::is_same_v<T, float>) {
            return from_ + (to_ - from_) * t;
        } else {
            return T::LerpUnclamped(from_, to_, t);
        }
    }

    T from_;
    T to_;
    std::function<void(const T&)> setter_;
};

}  // namespace platform
