#pragma once
#include "platform/tween/TweenBase.h"
#include "platform/math/Vector3.h"

namespace platform {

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

}  // namespace platform
