#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/art/SpriteFactory.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace app {

namespace {

int Channel(uint32_t rgba, int shift) { return int(rgba >> shift & 0xff); }

// The largest per-channel difference of a pixel (0xRRGGBBAA) from a colour (alpha ignored).
int Distance(uint32_t pixel, Color color) {
    const float channels[] = {color.b, color.g, color.r};
    int d = 0;
    for (int i = 0; i < 3; ++i)
        d = std::max(d, std::abs(Channel(pixel, 8 * (i + 1)) - int(std::lround(channels[i] * 255.0f))));
    return d;
}

class AppIconOfSize : public testing::TestWithParam<int> {};

// The icon is drawn at every size the desktop asks for (not one picture scaled), a rounded plate with
// a board of three by three cells on it: a red pair and a blue corner among empty cells.
TEST_P(AppIconOfSize, IsARoundedBoardOfColouredAndEmptyCells) {
    const int size = GetParam();
    const Sprite icon = SpriteFactory::AppIcon(size);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon.texture()->width(), size);
    ASSERT_EQ(icon.texture()->height(), size);
    const auto at = [&](float u, float v) {
        return icon.texture()->PixelAt(int(u * float(size)), int(v * float(size)));
    };
    EXPECT_EQ(Channel(at(0, 0), 0), 0) << "the corners are cut round";
    // Cell centres lie at 0.24, 0.5 and 0.76 of the side.
    for (const auto& [u, v] : {std::pair{0.24f, 0.24f}, std::pair{0.5f, 0.5f}, std::pair{0.24f, 0.5f}})
        EXPECT_EQ(Channel(at(u, v), 0), 255) << u << ", " << v;
    const std::vector<Color>& pieces = SpriteFactory::PieceColors();
    EXPECT_LT(Distance(at(0.24f, 0.24f), pieces[0]), 50) << "red, top left";
    EXPECT_LT(Distance(at(0.5f, 0.76f), pieces[5]), 50) << "blue, bottom middle";
    EXPECT_LT(Distance(at(0.24f, 0.5f), Color::FromBytes(214, 204, 188)), 40)
        << "an empty cell, as the day board shows it";
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, AppIconOfSize, testing::Values(16, 48, 256));

}  // namespace

}  // namespace app
