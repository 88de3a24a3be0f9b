/*
 * Animates one transform property, chosen at construction, between a stored start value and a
 * target. TweenBase decides when each step runs, and the steps here share one read and one write
 * switch. Each step looks the object up again and does nothing if it is gone.
 */
#include "platform/tween/TransformTween.h"

#include "platform/scene/SceneObject.h"

namespace platform {

TransformTween::TransformTween(SceneObject* target, Property property, const Vector3& to, float duration)
    : TweenBase(target, duration), property_(property), to_(to) {}

Vector3 TransformTween::Read(const SceneObject& object) const {
    switch (property_) {
        case Property::Position: return object.position();
        case Property::LocalPosition: return object.localPosition;
        case Property::Scale: return object.localScale;
        case Property::Rotation: return object.localEulerAngles;
    }
    return {};
}

void TransformTween::Write(SceneObject& object, const Vector3& value) const {
    switch (property_) {
        case Property::Position: object.SetPosition(value); break;
        case Property::LocalPosition: object.localPosition = value; break;
        case Property::Scale: object.localScale = value; break;
        case Property::Rotation: object.localEulerAngles = value; break;
    }
}

void TransformTween::Begin() {
    if (SceneObject* object = target()) from_ = Read(*object);
}

void TransformTween::Apply(float eased) {
    // Unclamped, so that an ease may overshoot: from 0 to 10, an eased progress of 1.1 writes 11.
    if (SceneObject* object = target()) Write(*object, Vector3::LerpUnclamped(from_, to_, eased));
}

void TransformTween::Finish() {
    // Writes to_ itself, not an interpolation at 1, so no rounding error stays in the final value.
    if (SceneObject* object = target()) Write(*object, to_);
}

}  // namespace platform
