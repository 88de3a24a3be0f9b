#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace platform {

// A picture for an image: a texture and the rectangle of it to show (in texture pixels). A value:
// cheap to copy, and two sprites are equal when they show the same rectangle of the same texture.
// An empty sprite (no texture) makes an image draw a flat rectangle in its colour.
class Sprite {
public:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect&) const = default;
    };

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, std::string name = {});  // the whole texture
    Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const std::string& name() const { return name_; }
    Vector2 pixelSize() const { return {float(rect_.w), float(rect_.h)}; }
    explicit operator bool() const { return texture_ != nullptr; }
    bool operator==(const Sprite& o) const { return texture_ == o.texture_ && rect_ == o.rect_; }

    // Pictures drawn at start-up. Edges are anti-aliased; sizes are in texture pixels (an image
    // stretches its sprite to its own size, so draw at about the size it is shown at).
    static Sprite Solid(Color color, int width = 4, int height = 4, std::string name = "solid");
    // A rounded rectangle filled with `fill`, optionally with a border of `borderWidth` pixels drawn
    // inside the edge; radius 0 gives square corners, radius min(w, h) / 2 a pill or circle.
    static Sprite RoundedRect(int width, int height, float radius, Color fill, float borderWidth = 0.0f,
                              Color border = Color::clear, std::string name = "rounded");
    static Sprite Circle(int diameter, Color fill, std::string name = "circle");

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

}  // namespace platform
