#pragma once
#include "platform/math/Vector2.h"

namespace platform {

// Where the canvas lands on an output of some pixel size: scaled to fit without distortion and centred,
// with bars on the sides that do not fit (letterboxing). Pixels count from the top-left corner, y down.
class Viewport {
public:
    Viewport() = default;
    Viewport(Vector2 canvasSize, int outputWidth, int outputHeight);

    Vector2 WorldToPixel(Vector2 world) const;
    Vector2 PixelToWorld(Vector2 pixel) const;
    bool ContainsPixel(Vector2 pixel) const;

    float scale() const { return scale_; }  // pixels per canvas unit
    float left() const { return left_; }  // the canvas rectangle in pixels
    float top() const { return top_; }
    float width() const { return canvas_.x * scale_; }
    float height() const { return canvas_.y * scale_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

private:
    Vector2 canvas_{1.0f, 1.0f};
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    float scale_ = 1.0f;
    float left_ = 0.0f;
    float top_ = 0.0f;
};

}  // namespace platform
