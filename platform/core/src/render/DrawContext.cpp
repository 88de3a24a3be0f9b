#include "platform/render/DrawContext.h"

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace platform {

void DrawContext::DrawQuad(Texture& texture, const Sprite::Rect* source, Vector2 worldCentre, Vector2 worldSize,
                           float degrees, Color tint) const {
    DrawList::Quad quad;
    quad.tint = DrawList::Bytes(tint);
    if (quad.tint.a == 0) return;
    const float w = std::fabs(worldSize.x) * viewport_.scale();
    const float h = std::fabs(worldSize.y) * viewport_.scale();
    if (w < 0.01f || h < 0.01f) return;
    const Vector2 centre = viewport_.WorldToPixel(worldCentre);
    // Whatever lies wholly off the output (hidden pieces parked below the screen) is not sent at all.
    const float reach = 0.5f * std::hypot(w, h);
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > float(viewport_.outputWidth()) ||
        centre.y - reach > float(viewport_.outputHeight()))
        return;
    quad.destination = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // A flat rectangle (an image without a sprite) that is not turned is a fill: the software renderer
    // of the headless backend fills several times faster than it stretches a texture.
    if (&texture != Texture::White().get() || std::fmod(degrees, 360.0f) != 0.0f) {
        quad.texture = &texture;
        quad.version = texture.version();
        if (source) {
            quad.whole = false;
            quad.sourceX = source->x, quad.sourceY = source->y, quad.sourceW = source->w, quad.sourceH = source->h;
        }
        // SDL turns clockwise on a y-down screen; the canvas turns counter-clockwise with y up.
        quad.clockwiseDegrees = -double(degrees);
        quad.mirrorX = worldSize.x < 0;
        quad.mirrorY = worldSize.y < 0;
    }
    list_.Add(quad);
}

}  // namespace platform
