#include "app/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

using namespace platform;

namespace {

// Coverage of a rounded square at pixel (x, y): 1 inside, 0 outside, smooth over one pixel at the
// edge; `inset` shrinks the shape (for the rim).
float RoundedCoverage(int width, int height, float radius, float inset, int x, int y) {
    const float halfX = width * 0.5f - inset, halfY = height * 0.5f - inset;
    const float px = std::fabs(x + 0.5f - width * 0.5f), py = std::fabs(y + 0.5f - height * 0.5f);
    const float qx = std::max(px - (halfX - radius), 0.0f), qy = std::max(py - (halfY - radius), 0.0f);
    const float edge = std::sqrt(qx * qx + qy * qy) - radius;  // signed distance outside the shape
    return std::clamp(0.5f - edge, 0.0f, 1.0f);
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A rounded square whose colour comes from `shade(u, v, rim)`: u, v in [0, 1] from the top left and
// rim 1 on the light border, 0 inside.
template <class Shade>
Sprite ShadedRect(int width, int height, float radius, float rimWidth, Shade shade, std::string name) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float cover = RoundedCoverage(width, height, radius, 0.0f, x, y);
            const float inner = RoundedCoverage(width, height, std::max(radius - rimWidth, 1.0f), rimWidth, x, y);
            const Color c = shade((x + 0.5f) / float(width), (y + 0.5f) / float(height), 1.0f - inner);
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a * cover);
        }
    }
    return Sprite(std::make_shared<Texture>(width, height, std::move(rgba)), std::move(name));
}

template <class Shade>
Sprite ShadedSquare(int size, float radius, float rimWidth, Shade shade, std::string name) {
    return ShadedRect(size, size, radius, rimWidth, shade, std::move(name));
}

}  // namespace

const std::vector<Color>& SpriteFactory::PieceColors() {
    static const std::vector<Color> colors{
        Color::FromBytes(235, 72, 72),   Color::FromBytes(247, 150, 40),  Color::FromBytes(246, 208, 48),
        Color::FromBytes(88, 196, 80),   Color::FromBytes(40, 190, 196),  Color::FromBytes(58, 112, 232),
        Color::FromBytes(150, 84, 226),  Color::FromBytes(232, 88, 176),  Color::FromBytes(140, 100, 70),
    };
    return colors;
}

Sprite SpriteFactory::PieceCell(Color base, std::string name) {
    // Light from the top left: a diagonal gradient from a lighter to a darker shade of the colour,
    // with a light rim as a bevel, so neighbouring filled cells still read as separate blocks.
    return ShadedSquare(
        kCellPixels, 10.0f, 5.0f,
        [base](float u, float v, float rim) {
            const float light = 0.18f - 0.36f * (u + v) * 0.5f;
            Color c = light > 0 ? Color::Lerp(base, Color::white, light) : Color::Lerp(base, Color::black, -light);
            if (rim > 0) c = Color::Lerp(c, Color::Lerp(base, Color::white, 0.5f), rim * 0.8f);
            return c;
        },
        std::move(name));
}

std::vector<Sprite> SpriteFactory::PieceSprites() {
    std::vector<Sprite> sprites;
    const auto& colors = PieceColors();
    for (size_t i = 0; i < colors.size(); ++i) sprites.push_back(PieceCell(colors[i], "piece_" + std::to_string(i)));
    return sprites;
}

Sprite SpriteFactory::DayCell() {
    const Color base = Color::FromBytes(214, 204, 188);
    return ShadedSquare(
        kCellPixels, 8.0f, 3.0f,
        [base](float, float v, float rim) {
            const Color c = Color::Lerp(base, Color::white, 0.15f * (1.0f - v));
            return rim > 0 ? Color::Lerp(c, Color::FromBytes(196, 184, 166), rim) : c;
        },
        "cell_day");
}

Sprite SpriteFactory::NightCell() {
    const Color base = Color::FromBytes(44, 52, 82);
    return ShadedSquare(
        kCellPixels, 8.0f, 3.0f,
        [base](float, float v, float rim) {
            const Color c = Color::Lerp(base, Color::black, 0.2f * v);
            return rim > 0 ? Color::Lerp(c, Color::FromBytes(70, 82, 120), rim) : c;
        },
        "cell_night");
}

Sprite SpriteFactory::Frame(Color fill, Color rim) {
    return Sprite::RoundedRect(256, 256, 24.0f, fill, 6.0f, rim, "board_frame");
}

Sprite SpriteFactory::Panel(int width, int height) {
    const Color base = Color::FromBytes(72, 150, 232);
    return ShadedRect(
        width, height, std::min(width, height) * 0.3f, 4.0f,
        [base](float, float v, float rim) {
            const Color c = Color::Lerp(Color::Lerp(base, Color::white, 0.25f), Color::Lerp(base, Color::black, 0.2f), v);
            return rim > 0 ? Color::Lerp(c, Color::white, rim * 0.5f) : c;
        },
        "panel");
}
