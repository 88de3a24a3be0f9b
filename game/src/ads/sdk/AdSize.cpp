/*
 * Sizes a full-width banner in proportion to the canvas.
 */
#include "game/ads/sdk/AdSize.h"

#include <algorithm>
#include <cmath>

namespace game {

AdSize AdSize::AnchoredAdaptiveFullWidth(float canvasWidth) {
    constexpr float kHeightPerWidth = 100.0f / 720.0f;
    // Width 720 gives 100; width 300 gives 42, raised to 50.
    const float height = std::clamp(std::round(canvasWidth * kHeightPerWidth), 50.0f, 150.0f);
    return AdSize{canvasWidth, height};
}

}  // namespace game
