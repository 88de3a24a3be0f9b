/*
 * Fits a canvas into an output at one scale, centred with equal margins, and converts points both
 * ways. World coordinates have their origin at the canvas centre with y up; pixels count from the
 * top left with y down.
 */
#include "platform/render/Viewport.h"

#include <algorithm>

namespace platform {

Viewport::Viewport(Vector2 canvasSize, int outputWidth, int outputHeight)
    : canvas_(canvasSize), outputWidth_(outputWidth), outputHeight_(outputHeight) {
    if (canvas_.x <= 0 || canvas_.y <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        scale_ = 0.0f;  // nothing visible: every point maps to the output's corner
        return;
    }
    // The smaller ratio keeps the whole canvas visible. Canvas 800 x 600 in 1920 x 1200 gives
    // min(2.4, 2) = 2, left_ 160 and top_ 0.
    scale_ = std::min(float(outputWidth) / canvas_.x, float(outputHeight) / canvas_.y);
    left_ = (float(outputWidth) - canvas_.x * scale_) * 0.5f;
    top_ = (float(outputHeight) - canvas_.y * scale_) * 0.5f;
}

Vector2 Viewport::WorldToPixel(Vector2 world) const {
    return {left_ + (world.x + canvas_.x * 0.5f) * scale_, top_ + (canvas_.y * 0.5f - world.y) * scale_};
}

Vector2 Viewport::PixelToWorld(Vector2 pixel) const {
    // Avoids dividing by the zero scale of an empty viewport.
    if (scale_ <= 0) return {};
    return {(pixel.x - left_) / scale_ - canvas_.x * 0.5f, canvas_.y * 0.5f - (pixel.y - top_) / scale_};
}

bool Viewport::ContainsPixel(Vector2 pixel) const {
    return pixel.x >= left_ && pixel.y >= top_ && pixel.x < left_ + width() && pixel.y < top_ + height();
}

}  // namespace platform
