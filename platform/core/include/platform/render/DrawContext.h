#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Viewport.h"

namespace platform {

class DrawList;
class Texture;

// What a graphic draws with: the frame's draw list and where the canvas lies on the output.
class DrawContext {
public:
    DrawContext(DrawList& list, const Viewport& viewport) : list_(list), viewport_(viewport) {}

    const Viewport& viewport() const { return viewport_; }

    // Draws a rectangle of a texture (null: all of it) centred on a world point, `worldSize` canvas units
    // large (a negative side mirrors it), turned `degrees` counter-clockwise, multiplied by `tint`. The
    // texture must live until the frame is drawn. What is invisible (transparent, empty, wholly off the
    // output) is left out of the list.
    void DrawQuad(Texture& texture, const Sprite::Rect* source, Vector2 worldCentre, Vector2 worldSize, float degrees,
                  Color tint) const;

private:
    DrawList& list_;
    const Viewport& viewport_;
};

}  // namespace platform
