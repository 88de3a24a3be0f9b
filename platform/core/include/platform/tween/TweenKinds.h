#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenBase.h"

namespace platform {

// The kinds of tween the Tween functions make: what each one animates on top of TweenBase's timing.

// Move (world or local position), scale or rotation (local Euler angles) of a scene object.
class TransformTween : public TweenBase {
public:
    enum class Property { Position, LocalPosition, Scale, Rotation };
    TransformTween(SceneObject* target, Property property, const Vector3& to, float duration);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Finish() override;

private:
    Vector3 Read(const SceneObject& object) const;
    void Write(SceneObject& object, const Vector3& value) const;

    Property property_;
    Vector3 from_;
    Vector3 to_;
};

// Position along straight segments from where the object starts through the given points, at
// constant speed along the whole path. The points are world positions, or local ones (in the parent's
// units, so the speed is constant in those units).
class PathTween : public TweenBase {
public:
    enum class Space { World, Local };
    PathTween(SceneObject* target, Space space, std::vector<Vector3> points, float duration);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Finish() override;

private:
    Vector3 At(float distance) const;
    void MoveTo(SceneObject& object, const Vector3& point) const;

    Space space_;
    std::vector<Vector3> waypoints_;  // as given
    std::vector<Vector3> points_;  // the start point, then the waypoints
    std::vector<float> lengths_;  // cumulative length at each point
};

// Any value handed to a setter every step (image colours, slider values, ...).
template <class T>
class ValueTween : public TweenBase {
public:
    ValueTween(const T& from, const T& to, float duration, std::function<void(const T&)> setter, SceneObject* owner)
        : TweenBase(owner, duration), from_(from), to_(to), setter_(std::move(setter)) {}

protected:
    void Apply(float eased) override {
        if (setter_) setter_(Interpolate(eased));
    }
    void Finish() override {
        if (setter_) setter_(to_);
    }

private:
    T Interpolate(float t) const {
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
