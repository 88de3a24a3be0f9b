/*
 * Length, distance, blending and per-component scaling of 3D vectors; distance is the length of
 * the difference, and the clamped blend limits t to 0..1 before it uses the unclamped one.
 */
#include "platform/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Vector3::Magnitude() const { return std::sqrt(x * x + y * y + z * z); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace platform
