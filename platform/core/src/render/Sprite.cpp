#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Signed distance from a pixel centre to the edge of a rounded rectangle of the given half extents
// centred at the origin: negative inside.
float RoundedRectDistance(float px, float py, float halfW, float halfH, float radius) {
    const float qx = std::fabs(px) - (halfW - radius);
    const float qy = std::fabs(py) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// Coverage of a pixel by the area "distance < 0", with a one-pixel soft edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, std::string name)
    : texture_(std::move(texture)), name_(std::move(name)) {
    if (texture_) rect_ = {0, 0, texture_->width(), texture_->height()};
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name)
    : texture_(std::move(texture)), rect_(rect), name_(std::move(name)) {}

Sprite Sprite::Solid(Color color, int width, int height, std::string name) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = Byte(color.r), pixels[i + 1] = Byte(color.g), pixels[i + 2] = Byte(color.b);
        pixels[i + 3] = Byte(color.a);
    }
    return Sprite(std::make_shared<Texture>(width, height, std::move(pixels)), std::move(name));
}

Sprite Sprite::RoundedRect(int width, int height, float radius, Color fill, float borderWidth, Color border,
                           std::string name) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const float halfW = static_cast<float>(width) * 0.5f, halfH = static_cast<float>(height) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    const float innerRadius = std::max(radius - borderWidth, 0.0f);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f - halfW, py = static_cast<float>(y) + 0.5f - halfH;
            const float outer = Coverage(RoundedRectDistance(px, py, halfW, halfH, radius));
            float inner = outer;
            if (borderWidth > 0)
                inner = Coverage(RoundedRectDistance(px, py, halfW - borderWidth, halfH - borderWidth, innerRadius));
            // The border ring is what the outer shape covers beyond the inner one; colours are mixed
            // by coverage, alpha adds up to the outer coverage.
            const float ring = std::max(outer - inner, 0.0f);
            const float alphaFill = inner * fill.a, alphaRing = ring * border.a;
            const float alpha = alphaFill + alphaRing;
            uint8_t* p = pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            if (alpha <= 0) {
                // Transparent pixels keep the edge colour so that smooth scaling does not darken edges.
                const Color& edge = borderWidth > 0 ? border : fill;
                p[0] = Byte(edge.r), p[1] = Byte(edge.g), p[2] = Byte(edge.b), p[3] = 0;
                continue;
            }
            p[0] = Byte((fill.r * alphaFill + border.r * alphaRing) / alpha);
            p[1] = Byte((fill.g * alphaFill + border.g * alphaRing) / alpha);
            p[2] = Byte((fill.b * alphaFill + border.b * alphaRing) / alpha);
            p[3] = Byte(alpha);
        }
    }
    return Sprite(std::make_shared<Texture>(width, height, std::move(pixels)), std::move(name));
}

Sprite Sprite::Circle(int diameter, Color fill, std::string name) {
    return RoundedRect(diameter, diameter, static_cast<float>(diameter) * 0.5f, fill, 0.0f, Color::clear,
                       std::move(name));
}

}  // namespace platform
