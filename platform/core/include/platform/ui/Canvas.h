#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

// The game canvas: every scene is laid out in its units, origin at its centre and y up. 720 x 1280
// (a portrait phone) unless the command line sets another size; the window scales it to fit.
class Canvas {
public:
    static Vector2 size() { return size_; }
    static float width() { return size_.x; }
    static float height() { return size_.y; }
    static void SetSize(Vector2 size);  // non-positive sizes are ignored
    // What the canvas shows where nothing is drawn (the bars around a letterboxed canvas are black).
    static inline Color backgroundColor = Color::black;

    static constexpr Vector2 kDefaultSize{720.0f, 1280.0f};

private:
    static inline Vector2 size_ = kDefaultSize;
};

}  // namespace platform
