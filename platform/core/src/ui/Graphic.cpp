#include "platform/ui/Graphic.h"

#include <cmath>
#include <numbers>

#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

float WorldRotationY(const SceneObject& object) {
    const SceneObject* parent = object.parent();
    return object.localEulerAngles.y + (parent != nullptr ? WorldRotationY(*parent) : 0.0f);
}

}  // namespace

bool Graphic::Contains(Vector2 worldPoint) const {
    const SceneObject* object = gameObject();
    if (!object) return false;
    // A collapsed object (scale 0 on an axis, as cells are before they grow in) takes no hits.
    const Vector3 scale = object->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 local = object->InverseTransformPoint(Vector3(worldPoint));
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

Color Graphic::drawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

Vector2 Graphic::WorldSize(Vector2 localSize) const {
    const SceneObject* object = gameObject();
    const Vector3 scale = object->lossyScale();
    const float turnY = WorldRotationY(*object);
    // No turn about y (the usual case) keeps the exact width.
    const double squash = turnY == 0.0f ? 1.0 : std::cos(double(turnY) * std::numbers::pi / 180.0);
    return {float(localSize.x * scale.x * squash), localSize.y * scale.y};
}

}  // namespace platform
