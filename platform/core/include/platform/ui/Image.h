#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Shows a sprite stretched over its rectangle, tinted by its colour. Without a sprite it is a flat
// rectangle of its colour (a backdrop, a dimming panel, an invisible hit blocker with alpha 0).
class Image : public Graphic {
public:
    Sprite sprite;

    Image() = default;
    explicit Image(Sprite s, Color c = Color::white) : sprite(std::move(s)) { color = c; }

    // Size = the sprite's size in pixels, one canvas unit per pixel.
    void SetNativeSize();
    void Draw(const DrawContext& context) override;
};

}  // namespace platform
