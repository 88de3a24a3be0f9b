#pragma once
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/math/Vector2.h"
#include "platform/render/Viewport.h"

namespace platform {

class RenderTarget;
class Texture;

// What a graphic draws with: the renderer and where the canvas lies on it.
class DrawContext {
public:
    DrawContext(RenderTarget& target, const Viewport& viewport) : target_(target), viewport_(viewport) {}

    RenderTarget& target() const { return target_; }
    const Viewport& viewport() const { return viewport_; }

    // Draws a rectangle of a texture (null: all of it) centred on a world point, `worldSize` canvas units
    // large (a negative side mirrors it), turned `degrees` counter-clockwise, multiplied by `tint`.
    void DrawQuad(Texture& texture, const Sprite::Rect* source, Vector2 worldCentre, Vector2 worldSize, float degrees,
                  Color tint) const;

private:
    RenderTarget& target_;
    const Viewport& viewport_;
};

}  // namespace platform
