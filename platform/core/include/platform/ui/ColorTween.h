#pragma once
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class Graphic;

// Colour tweens of an image or a text, on the frame loop's tweens: they start from the colour the
// graphic has when they start moving (after any delay), end exactly at the target, and die with the
// graphic or its object.
class ColorTween {
public:
    static TweenHandle To(Graphic* target, Color to, float duration);
    // Alpha only: red, green and blue stay as they are when the tween starts.
    static TweenHandle Fade(Graphic* target, float alpha, float duration);
};

}  // namespace platform
