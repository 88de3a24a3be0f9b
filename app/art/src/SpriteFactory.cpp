#include "app/art/SpriteFactory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

#include "app/art/PictureCache.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace app {

namespace {

// Coverage of a rounded square at pixel (x, y): 1 inside, 0 outside, smooth over one pixel at the
// edge; `inset` shrinks the shape (for the rim).
float RoundedCoverage(int width, int height, float radius, float inset, int x, int y) {
    const float halfX = static_cast<float>(width) * 0.5f - inset, halfY = static_cast<float>(height) * 0.5f - inset;
    const float px = std::fabs(static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f),
                py = std::fabs(static_cast<float>(y) + 0.5f - static_cast<float>(height) * 0.5f);
    const float qx = std::max(px - (halfX - radius), 0.0f), qy = std::max(py - (halfY - radius), 0.0f);
    const float edge = std::sqrt(qx * qx + qy * qy) - radius;  // signed distance outside the shape
    return std::clamp(0.5f - edge, 0.0f, 1.0f);
}

// A picture's key for the cache: what it is, then everything it is drawn from.
void Append(std::string& key, float number) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    key.append(text, written.ptr);
    key += ',';
}
// Sizes and enumerators go into the key as the same text as the float of their value.
void Append(std::string& key, int number) { Append(key, static_cast<float>(number)); }
void Append(std::string& key, Color c) {
    for (const float channel : {c.r, c.g, c.b, c.a}) Append(key, channel);
}
void Append(std::string& key, std::string_view text) {
    key += text;
    key += ',';
}
template <class... Parts>
std::string Key(const Parts&... parts) {
    std::string key;
    (Append(key, parts), ...);
    return key;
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
            const Color c = shade((static_cast<float>(x) + 0.5f) / float(width),
                                  (static_cast<float>(y) + 0.5f) / float(height), 1.0f - inner);
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a * cover);
        }
    }
    return Sprite(std::make_shared<Texture>(width, height, std::move(rgba)), std::move(name));
}

// Source-over of straight-alpha colours.
Color Over(Color top, Color bottom) {
    const float a = top.a + bottom.a * (1.0f - top.a);
    if (a <= 0.0f) return Color(bottom.r, bottom.g, bottom.b, 0.0f);
    const auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
    return Color(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a);
}

Color WithAlpha(Color c, float alpha) { return Color(c.r, c.g, c.b, c.a * alpha); }

// How much of a pixel lies inside a shape whose edge is `distance` pixels away (negative inside),
// over an edge `softness` pixels wide.
float Cover(float distance, float softness = 1.0f) { return std::clamp(0.5f - distance / softness, 0.0f, 1.0f); }

// A picture whose every pixel comes from `paint(x, y)`, at the pixel's centre.
template <class Paint>
Sprite Painted(int width, int height, Paint paint, std::string name) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
        }
    }
    return Sprite(std::make_shared<Texture>(width, height, std::move(rgba)), std::move(name));
}

// A plate lit from above: lighter at the top (v 0), darker at the bottom (v 1), with a light rim.
Color PlateShade(Color base, float v, float rim) {
    const Color c = Color::Lerp(Color::Lerp(base, Color::white, 0.22f), Color::Lerp(base, Color::black, 0.16f), v);
    return rim > 0.0f ? Color::Lerp(c, Color::Lerp(base, Color::white, 0.6f), rim * 0.7f) : c;
}

// The icon drawn over `under` at pixel (x, y) of a square icon area of `size` pixels centred on
// (cx, cy): white, over a shadow a little below it in a darker shade of `plate`.
Color IconOver(Color under, Icon icon, float x, float y, float cx, float cy, float size, Color plate) {
    const float unit = size * 0.5f;  // pixels per icon unit
    const Vector2 p((x - cx) / unit, (cy - y) / unit);
    constexpr float kShadowDrop = 0.07f;
    const float shadow = Cover(IconShapes::Distance(icon, p + Vector2(0.0f, kShadowDrop)) * unit, 2.5f);
    const float glyph = Cover(IconShapes::Distance(icon, p) * unit);
    Color c = Over(WithAlpha(Color::Lerp(plate, Color::black, 0.45f), 0.45f * shadow), under);
    return Over(WithAlpha(Color::white, glyph), c);
}

template <class Shade>
Sprite ShadedSquare(int size, float radius, float rimWidth, Shade shade, std::string name) {
    return ShadedRect(size, size, radius, rimWidth, shade, std::move(name));
}

// A piece cell lit from the top left: a diagonal gradient from a lighter to a darker shade of the
// colour, with a light rim as a bevel, so neighbouring filled cells still read as separate blocks.
Color PieceShade(Color base, float u, float v, float rim) {
    const float light = 0.18f - 0.36f * (u + v) * 0.5f;
    Color c = light > 0 ? Color::Lerp(base, Color::white, light) : Color::Lerp(base, Color::black, -light);
    if (rim > 0) c = Color::Lerp(c, Color::Lerp(base, Color::white, 0.5f), rim * 0.8f);
    return c;
}

Color DayCellShade(float v, float rim) {
    const Color c = Color::Lerp(Color::FromBytes(214, 204, 188), Color::white, 0.15f * (1.0f - v));
    return rim > 0 ? Color::Lerp(c, Color::FromBytes(196, 184, 166), rim) : c;
}

// Signed distance from (x, y) to a rounded box centred on (cx, cy), negative inside.
float BoxDistance(float x, float y, float cx, float cy, float half, float radius) {
    const float qx = std::max(std::fabs(x - cx) - (half - radius), 0.0f);
    const float qy = std::max(std::fabs(y - cy) - (half - radius), 0.0f);
    return std::hypot(qx, qy) - radius;
}

// The icon's board: three by three cells, filled with a red pair, a yellow pair and a blue corner, two
// left empty (-1), as a game in progress shows them.
constexpr int kIconCells[3][3] = {{0, 0, 2}, {-1, 5, 2}, {5, 5, -1}};

}  // namespace

const std::vector<Color>& SpriteFactory::PieceColors() {
    static const std::vector<Color> colors{
        Color::FromBytes(235, 72, 72),  Color::FromBytes(247, 150, 40), Color::FromBytes(246, 208, 48),
        Color::FromBytes(88, 196, 80),  Color::FromBytes(40, 190, 196), Color::FromBytes(58, 112, 232),
        Color::FromBytes(150, 84, 226), Color::FromBytes(232, 88, 176), Color::FromBytes(140, 100, 70),
    };
    return colors;
}

Sprite SpriteFactory::PieceCell(Color base, const std::string& name) {
    return PictureCache::Get(Key("piece_cell", base, name), [=] {
        return ShadedSquare(
            kCellPixels, 10.0f, 5.0f, [base](float u, float v, float rim) { return PieceShade(base, u, v, rim); },
            name);
    });
}

std::vector<Sprite> SpriteFactory::PieceSprites() {
    std::vector<Sprite> sprites;
    const auto& colors = PieceColors();
    for (size_t i = 0; i < colors.size(); ++i) sprites.push_back(PieceCell(colors[i], "piece_" + std::to_string(i)));
    return sprites;
}

Sprite SpriteFactory::DayCell() {
    return PictureCache::Get(Key("cell_day"), [=] {
        return ShadedSquare(
            kCellPixels, 8.0f, 3.0f, [](float, float v, float rim) { return DayCellShade(v, rim); }, "cell_day");
    });
}

Sprite SpriteFactory::NightCell() {
    return PictureCache::Get(Key("cell_night"), [=] {
        const Color base = Color::FromBytes(44, 52, 82);
        return ShadedSquare(
            kCellPixels, 8.0f, 3.0f,
            [base](float, float v, float rim) {
                const Color c = Color::Lerp(base, Color::black, 0.2f * v);
                return rim > 0 ? Color::Lerp(c, Color::FromBytes(70, 82, 120), rim) : c;
            },
            "cell_night");
    });
}

Sprite SpriteFactory::Frame(Color fill, Color rim) {
    return PictureCache::Get(Key("board_frame", fill, rim),
                             [=] { return Sprite::RoundedRect(256, 256, 24.0f, fill, 6.0f, rim, "board_frame"); });
}

Sprite SpriteFactory::Panel(int width, int height) {
    return PictureCache::Get(Key("panel", width, height), [=] {
        const Color base = Color::FromBytes(72, 150, 232);
        return ShadedRect(
            width, height, static_cast<float>(std::min(width, height)) * 0.3f, 4.0f,
            [base](float, float v, float rim) {
                const Color c =
                    Color::Lerp(Color::Lerp(base, Color::white, 0.25f), Color::Lerp(base, Color::black, 0.2f), v);
                return rim > 0 ? Color::Lerp(c, Color::white, rim * 0.5f) : c;
            },
            "panel");
    });
}

Sprite SpriteFactory::BoardFrame(bool night) {
    return night ? Frame(Color::FromBytes(34, 40, 66), Color::FromBytes(90, 104, 150))
                 : Frame(Color::FromBytes(190, 176, 154), Color::FromBytes(150, 132, 108));
}

Sprite SpriteFactory::Backdrop(bool night) {
    return night ? Sprite::Solid(NightBackground(), 4, 4, "backdrop_night")
                 : Sprite::Solid(DayBackground(), 4, 4, "backdrop_day");
}

Sprite SpriteFactory::HomePlate(int width, int height, bool night) {
    return PictureCache::Get(Key("home_plate", width, height, night), [=] {
        const Color base = night ? Color::FromBytes(178, 194, 224) : Color::FromBytes(250, 242, 226);
        const Color rim = night ? Color::FromBytes(120, 138, 186) : Color::FromBytes(206, 186, 154);
        return ShadedRect(
            width, height, 36.0f, 5.0f,
            [base, rim](float, float v, float edge) {
                const Color c = Color::Lerp(base, Color::Lerp(base, Color::black, 0.06f), v);
                return edge > 0.0f ? Color::Lerp(c, rim, edge) : c;
            },
            night ? "home_plate_night" : "home_plate_day");
    });
}

Sprite SpriteFactory::DialogPlate(int width, int height, bool night) {
    return PictureCache::Get(Key("dialog_plate", width, height, night), [=] {
        const Color base = night ? Color::FromBytes(52, 62, 118) : Color::FromBytes(62, 136, 218);
        return ShadedRect(
            width, height, 40.0f, 5.0f,
            [base](float, float v, float rim) {
                const Color c =
                    Color::Lerp(Color::Lerp(base, Color::white, 0.12f), Color::Lerp(base, Color::black, 0.18f), v);
                return rim > 0.0f ? Color::Lerp(c, Color::white, rim * 0.45f) : c;
            },
            night ? "dialog_plate_night" : "dialog_plate_day");
    });
}

Color SpriteFactory::AccentColor(Accent accent, bool night) {
    // Night shades are the day colours a little deeper, so a button is recognised in both themes.
    Color day;
    switch (accent) {
        case Accent::Play: day = Color::FromBytes(84, 190, 76); break;
        case Accent::Ranking: day = Color::FromBytes(244, 170, 36); break;
        case Accent::Rating: day = Color::FromBytes(236, 86, 124); break;
        case Accent::Settings: day = Color::FromBytes(38, 168, 188); break;
        case Accent::Close: day = Color::FromBytes(226, 78, 70); break;
        case Accent::Yes: day = Color::FromBytes(226, 92, 70); break;
        case Accent::No: day = Color::FromBytes(84, 190, 76); break;
        case Accent::Link: day = Color::FromBytes(250, 160, 60); break;
        case Accent::SoundOn: day = Color::FromBytes(72, 140, 230); break;
        case Accent::SoundOff: day = Color::FromBytes(150, 150, 158); break;
        case Accent::Day: day = Color::FromBytes(250, 178, 40); break;
        case Accent::Night: day = Color::FromBytes(92, 84, 176); break;
        case Accent::ChangeBlocks: day = Color::FromBytes(148, 92, 220); break;
        case Accent::Bomb: day = Color::FromBytes(238, 112, 48); break;
        case Accent::SingleCell: day = Color::FromBytes(44, 178, 142); break;
        case Accent::Badge: day = Color::FromBytes(228, 52, 72); break;
        case Accent::Used: day = Color::FromBytes(120, 132, 128); break;
    }
    return night ? Color::Lerp(day, Color::FromBytes(20, 24, 60), 0.22f) : day;
}

Sprite SpriteFactory::RoundButton(Icon icon, int diameter, Color plate) {
    return PictureCache::Get(Key("round_button", int(icon), diameter, plate), [=] {
        constexpr float kRim = 4.0f, kIconShare = 0.6f;
        const float r = static_cast<float>(diameter) * 0.5f;
        return Painted(
            diameter, diameter,
            [=](float x, float y) {
                const float fromCentre = std::hypot(x - r, y - r);
                const float rim = 1.0f - Cover(fromCentre - (r - kRim));
                Color c = WithAlpha(PlateShade(plate, y / float(diameter), rim), Cover(fromCentre - r));
                return IconOver(c, icon, x, y, r, r, static_cast<float>(diameter) * kIconShare, plate);
            },
            "round_button");
    });
}

Sprite SpriteFactory::PillButton(int width, int height, Color plate) {
    return PictureCache::Get(Key("pill_button", width, height, plate), [=] {
        return ShadedRect(
            width, height, static_cast<float>(height) * 0.5f, 4.0f,
            [plate](float, float v, float rim) { return PlateShade(plate, v, rim); }, "pill_button");
    });
}

Sprite SpriteFactory::Glyph(Icon icon, int size, Color color) {
    return PictureCache::Get(Key("glyph", int(icon), size, color), [=] {
        const float half = static_cast<float>(size) * 0.5f;
        return Painted(
            size, size,
            [=](float x, float y) {
                const Vector2 p((x - half) / half, (half - y) / half);
                return WithAlpha(color, Cover(IconShapes::Distance(icon, p) * half));
            },
            "glyph");
    });
}

Sprite SpriteFactory::AppIcon(int size) {
    // Proportions of the icon's side, so that every size is drawn, not scaled, and stays sharp.
    const float side = float(size), half = side * 0.5f;
    const float margin = side * 0.13f, gap = side * 0.04f, cell = (side - 2.0f * margin - 2.0f * gap) / 3.0f;
    const Color plate = Color::FromBytes(190, 176, 154);
    return Painted(
        size, size,
        [=](float x, float y) {
            const float edge = BoxDistance(x, y, half, half, half, side * 0.2f);
            const float rim = 1.0f - Cover(edge + side * 0.035f);
            Color c = WithAlpha(PlateShade(plate, y / side, rim), Cover(edge));
            const int column = std::clamp(int((x - margin) / (cell + gap)), 0, 2);
            const int row = std::clamp(int((y - margin) / (cell + gap)), 0, 2);
            const float left = margin + float(column) * (cell + gap), top = margin + float(row) * (cell + gap);
            const float d = BoxDistance(x, y, left + cell * 0.5f, top + cell * 0.5f, cell * 0.5f, cell * 0.16f);
            const float cellRim = 1.0f - Cover(d + cell * 0.08f);
            const int piece = kIconCells[row][column];
            const Color shade =
                piece < 0 ? DayCellShade((y - top) / cell, cellRim)
                          : PieceShade(PieceColors()[size_t(piece)], (x - left) / cell, (y - top) / cell, cellRim);
            return Over(WithAlpha(shade, Cover(d)), c);
        },
        "app_icon");
}

Sprite SpriteFactory::BombPicture(int size) {
    return PictureCache::Get(Key("bomb", size), [=] {
        const float half = static_cast<float>(size) * 0.5f;
        const Color body = Color::FromBytes(46, 50, 66), rim = Color::FromBytes(236, 232, 222),
                    spark = Color::FromBytes(255, 206, 64);
        return Painted(
            size, size,
            [=](float x, float y) {
                const Vector2 p((x - half) / half, (half - y) / half);
                const float distance = IconShapes::Distance(Icon::Bomb, p) * half;
                // Lit from the top left; the spark at the fuse's end glows. A light rim keeps the bomb in
                // sight over the night board's dark cells.
                const float light = std::clamp(0.35f - 0.5f * Vector2::Distance(p, Vector2(-0.4f, 0.25f)), 0.0f, 0.35f);
                const float glow = std::clamp(1.0f - Vector2::Distance(p, Vector2(0.66f, 0.74f)) / 0.22f, 0.0f, 1.0f);
                const Color inside = Color::Lerp(Color::Lerp(body, Color::white, light), spark, glow);
                const Color outline = WithAlpha(rim, Cover(distance - 0.05f * half));
                return Over(WithAlpha(inside, Cover(distance)), outline);
            },
            "bomb");
    });
}

Sprite SpriteFactory::Blast(int size) {
    return PictureCache::Get(Key("blast", size), [=] {
        constexpr int kRays = 11;
        const float half = static_cast<float>(size) * 0.5f;
        const Color hot = Color::FromBytes(255, 246, 196), fire = Color::FromBytes(255, 150, 30),
                    ember = Color::FromBytes(214, 54, 24);
        return Painted(
            size, size,
            [=](float x, float y) {
                const float dx = (x - half) / half, dy = (half - y) / half;
                const float along = std::hypot(dx, dy);
                // The ragged edge: rays of two lengths round the centre.
                const float turn = std::atan2(dy, dx) * kRays / (2.0f * std::numbers::pi_v<float>);
                const float ray = std::fabs(turn - std::round(turn)) * 2.0f;  // 0 on a ray, 1 between two
                const float reach = 0.98f - 0.32f * ray - (int(std::round(turn)) % 2 == 0 ? 0.0f : 0.14f);
                const float edge = Cover((along - reach) * half, 3.0f);
                const float t = std::clamp(along / reach, 0.0f, 1.0f);
                const Color c =
                    t < 0.45f ? Color::Lerp(hot, fire, t / 0.45f) : Color::Lerp(fire, ember, (t - 0.45f) / 0.55f);
                return WithAlpha(c, edge * (1.0f - 0.35f * t));
            },
            "blast");
    });
}

}  // namespace app
