#pragma once
#include <cstdint>
#include <cstdlib>

#include "platform/headless/HeadlessBackend.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace app {

// Reading the pictures the scene tests check, on the default 720 x 1280 canvas drawn one pixel per unit.
namespace ScenePixels {

// The colour (0xRRGGBBAA) drawn at a world point.
inline uint32_t At(platform::HeadlessBackend& backend, platform::Vector2 world) {
    return backend.ReadPixel(int(360.0f + world.x), int(640.0f - world.y));
}

// The colour a sprite drawn at its own size, centred on `centre`, shows at `world`.
inline uint32_t OfSprite(const platform::Sprite& sprite, platform::Vector2 centre, platform::Vector2 world) {
    const platform::Vector2 d = world - centre;
    return sprite.texture()->PixelAt(int(static_cast<float>(sprite.rect().w) * 0.5f + d.x),
                                     int(static_cast<float>(sprite.rect().h) * 0.5f - d.y)) |
           0xffu;
}

// Red, green and blue each within `tolerance` (alpha ignored).
inline bool Near(uint32_t actual, uint32_t expected, int tolerance = 8) {
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(int(actual >> shift & 0xff) - int(expected >> shift & 0xff)) > tolerance) return false;
    return true;
}

}  // namespace ScenePixels

}  // namespace app
