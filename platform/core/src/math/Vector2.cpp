/*
 * Length, distance and blending of 2D vectors.
 */
#include "platform/math/Vector2.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Vector2::Magnitude() const { return std::sqrt(x * x + y * y); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

// A t outside 0..1 runs past the ends: from 0 to 10, t = 1.5 gives 15.
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace platform
