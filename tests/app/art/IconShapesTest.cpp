#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/art/IconShapes.h"
#include "app/art/SpriteFactory.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace app {

namespace {

constexpr std::array kIcons{Icon::Trophy,       Icon::Star,       Icon::Gear,  Icon::Speaker,
                            Icon::SpeakerOff,   Icon::Sun,        Icon::Moon,  Icon::Close,
                            Icon::Play,         Icon::Shield,     Icon::Games, Icon::Bomb,
                            Icon::ChangeBlocks, Icon::SingleCell, Icon::Video, Icon::Used};
constexpr int kSize = 64;

int Alpha(const Texture& t, int x, int y) { return int(t.PixelAt(x, y) & 0xff); }

// Which pixels an icon covers (alpha above a half).
std::vector<bool> Covered(Icon icon) {
    const Sprite glyph = SpriteFactory::Glyph(icon, kSize, Color::white);
    std::vector<bool> covered;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) covered.push_back(Alpha(*glyph.texture(), x, y) > 127);
    return covered;
}

TEST(IconShapes, PolygonIsNegativeInsideWhicheverWayItWinds) {
    const std::array<Vector2, 4> clockwise{Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)};
    const std::array<Vector2, 4> counter{Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)};
    for (const auto* corners : {&clockwise, &counter}) {
        EXPECT_FLOAT_EQ(IconShapes::PolygonDistance({0, 0}, corners->data(), 4), -1.0f);
        EXPECT_FLOAT_EQ(IconShapes::PolygonDistance({3, 0}, corners->data(), 4), 2.0f);
        EXPECT_FLOAT_EQ(IconShapes::PolygonDistance({0.5f, 0.9f}, corners->data(), 4), -0.1f);
    }
}

// A shape is drawn whole inside its square (nothing cut at the edges) and is a shape, not a blot.
TEST(IconShapes, EveryIconLiesInsideItsSquareAndCoversPartOfIt) {
    for (const Icon icon : kIcons) {
        SCOPED_TRACE(int(icon));
        const Sprite glyph = SpriteFactory::Glyph(icon, kSize, Color::white);
        int edge = 0;
        for (int i = 0; i < kSize; ++i)
            edge += Alpha(*glyph.texture(), i, 0) + Alpha(*glyph.texture(), i, kSize - 1) +
                    Alpha(*glyph.texture(), 0, i) + Alpha(*glyph.texture(), kSize - 1, i);
        EXPECT_EQ(edge, 0);
        int covered = 0;
        for (const bool c : Covered(icon)) covered += c;
        EXPECT_GT(covered, kSize * kSize / 10);
        EXPECT_LT(covered, kSize * kSize * 6 / 10);
    }
}

// No two buttons look alike: every pair of icons differs in a good part of its pixels.
TEST(IconShapes, IconsAreToldApart) {
    std::vector<std::vector<bool>> shapes;
    shapes.reserve(kIcons.size());
    for (const Icon icon : kIcons) shapes.push_back(Covered(icon));
    for (size_t a = 0; a < shapes.size(); ++a) {
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            int differ = 0;
            for (size_t i = 0; i < shapes[a].size(); ++i) differ += shapes[a][i] != shapes[b][i];
            EXPECT_GT(differ, kSize * kSize / 12) << int(kIcons[a]) << " and " << int(kIcons[b]);
        }
    }
}

// On a round button the icon is white over the plate's colour, and the corners outside the plate are clear.
TEST(IconShapes, RoundButtonShowsTheIconOnItsPlate) {
    const Color plate = SpriteFactory::AccentColor(SpriteFactory::Accent::Ranking, false);
    const Sprite button = SpriteFactory::RoundButton(Icon::Close, 100, plate);
    const Texture& t = *button.texture();
    EXPECT_EQ(Alpha(t, 2, 2), 0);
    EXPECT_EQ(t.PixelAt(50, 50), 0xffffffffu);  // the middle of the cross
    const uint32_t side = t.PixelAt(50, 88);  // between two arms of the cross, on the plate
    EXPECT_NEAR(int(side >> 24), int(plate.r * 255.0f), 40);
    EXPECT_NEAR(int(side >> 8 & 0xff), int(plate.b * 255.0f), 40);
}

}  // namespace

}  // namespace app
