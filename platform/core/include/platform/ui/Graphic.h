#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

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
    // Drawn over the rest of its root object's tree, after it (several such graphics in tree order),
    // and tried before it for pointer hits: for an effect that flies across its later siblings. The
    // root trees that come after still lie over it.
    bool drawOnTop = false;

    // Whether a world point falls inside the rectangle as the object's transform places it.
    bool Contains(Vector2 worldPoint) const;
    // The colour drawn: `color` times the state tint a button puts on its graphic.
    Color drawColor() const;
    void SetStateTint(Color tint) { stateTint_ = tint; }

    // Called by the scene renderer for every active and enabled graphic, in drawing order.
    virtual void Draw(const DrawContext& context) = 0;

protected:
    // A rectangle of the object's units as large as it is drawn in world units: times the world scale,
    // and the width times the cosine of the world turn about the vertical axis (the sum of the y
    // angles up to the root), so a spin about y shows as it does face on: narrower towards 90 degrees,
    // gone at 90, mirrored (negative) beyond. The z turn is applied to the squashed rectangle.
    Vector2 WorldSize(Vector2 localSize) const;

private:
    Color stateTint_ = Color::white;
};

}  // namespace platform
