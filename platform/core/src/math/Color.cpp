/*
 * Blends two colours channel by channel, alpha included; the clamped form limits t to 0..1, then
 * uses the unclamped formula.
 */
#include "platform/math/Color.h"

#include <algorithm>

namespace platform {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace platform
