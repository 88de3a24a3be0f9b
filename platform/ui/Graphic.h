#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

class DrawContext;

// Base of everything the UI draws (Image, RawImage, Text): a rectangle of `size` canvas units centred
// on its object, drawn in `color` (a tint with alpha) and, when `raycastTarget` is set, taking pointer
// hits, which also stops them reaching anything drawn below it.
class Graphic : public Component {
public:
    Color color = Color::white;
    Vector2 size{100.0f, 100.0f};
    bool raycastTarget = true;

    // Whether a world point falls inside the rectangle as the object's transform places it.
    bool Contains(Vector2 worldPoint) const;
    // The colour drawn: `color` times the state tint a button puts on its graphic.
    Color drawColor() const;
    void SetStateTint(Color tint) { stateTint_ = tint; }

    // Called by the scene renderer for every active and enabled graphic, in drawing order.
    virtual void Draw(const DrawContext& context) = 0;

private:
    Color stateTint_ = Color::white;
};

}  // namespace platform
