/*
 * Draws sprites through the factory and reads single pixels back from their textures. The first
 * tests compare colour and alpha at chosen points, such as a corner, the middle or just inside an
 * edge, so they hold for small changes of shading but not for a lost corner or a merged colour.
 * The last test looks at no pixels: it compares the textures themselves to tell a picture served
 * again from one newly drawn.
 */
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "app/art/SpriteFactory.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace app {

namespace {

// Pixels are 0xRRGGBBAA, so shift 0 gives alpha, 8 blue, 16 green and 24 red: 0xC82828FF at shift
// 24 is 200.
int Channel(uint32_t rgba, int shift) { return int(rgba >> shift & 0xff); }

// The largest per-channel difference of two colours (alpha ignored).
int Distance(uint32_t a, uint32_t b) {
    // The result is the largest difference, not the sum: 0xC82828FF against 0x2828C8FF is 160
    // apart in both red and blue and gives 160. Starting at shift 8 leaves alpha out.
    int d = 0;
    for (int shift = 8; shift < 32; shift += 8) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
    return d;
}

// The coordinates are those of the texture, whatever part of it the sprite's rect covers.
uint32_t At(const Sprite& s, int x, int y) { return s.texture()->PixelAt(x, y); }

// Colours are sampled at the middle of the cell, away from the rim and the cut corners. Two pieces
// pass once a single channel is more than 40 apart, so a new piece colour has to keep that
// distance from each existing one.
TEST(SpriteFactory, AtLeastEightClearlyDistinctPieceColours) {
    const auto sprites = SpriteFactory::PieceSprites();
    ASSERT_GE(sprites.size(), 8u);
    ASSERT_EQ(sprites.size(), SpriteFactory::PieceColors().size());
    const int mid = SpriteFactory::kCellPixels / 2;
    for (size_t i = 0; i < sprites.size(); ++i) {
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            EXPECT_GT(Distance(At(sprites[i], mid, mid), At(sprites[j], mid, mid)), 40) << i << " and " << j;
        }
    }
}

TEST(SpriteFactory, PieceCellIsARoundedSquareLitFromTheTopLeft) {
    const int n = SpriteFactory::kCellPixels;
    for (const Sprite& s : SpriteFactory::PieceSprites()) {
        EXPECT_EQ(Channel(At(s, 0, 0), 0), 0) << s.name() << ": corners are cut round";
        EXPECT_EQ(Channel(At(s, n / 2, n / 2), 0), 255) << s.name();
        // One pixel below the top edge, halfway along, must already be opaque, which keeps the
        // rounding to the corners.
        EXPECT_EQ(Channel(At(s, n / 2, 1), 0), 255) << s.name() << ": the edges are straight";
        // Not a flat box: the lit corner is lighter than the shaded one, and the rim lighter than
        // the face just inside it.
        const uint32_t lit = At(s, n / 4, n / 4), shaded = At(s, 3 * n / 4, 3 * n / 4);
        // The three channels are added up, so the margin of 30 below means about 10 levels in each
        // on average.
        int litSum = 0, shadedSum = 0;
        for (int shift = 8; shift < 32; shift += 8) litSum += Channel(lit, shift), shadedSum += Channel(shaded, shift);
        EXPECT_GT(litSum, shadedSum + 30) << s.name();
        EXPECT_GT(Distance(At(s, n / 2, 2), At(s, n / 2, 10)), 20) << s.name() << ": no bevel";
    }
}

TEST(SpriteFactory, DayAndNightCellsAndPanelDiffer) {
    const int mid = SpriteFactory::kCellPixels / 2;
    EXPECT_GT(Distance(At(SpriteFactory::DayCell(), mid, mid), At(SpriteFactory::NightCell(), mid, mid)), 100);
    // Width and height are unequal so that swapping them would show; (150, 45) is the middle of
    // the panel.
    const Sprite panel = SpriteFactory::Panel(300, 90);
    EXPECT_EQ(panel.rect().w, 300);
    EXPECT_EQ(panel.rect().h, 90);
    EXPECT_EQ(Channel(At(panel, 0, 0), 0), 0);
    EXPECT_EQ(Channel(At(panel, 150, 45), 0), 255);
}

}  // namespace

// A picture is drawn once and served again to every image that asks for it; whatever differs in what
// is asked (a size, the theme, a colour, an icon, a name) is another picture.
TEST(SpriteFactory, APictureAskedForAgainIsTheOneDrawnAndAnyDifferenceDrawsAnother) {
    // The lambdas in the table hold these by reference, so both must outlive the loop that calls
    // them.
    const Color red = Color::FromBytes(200, 40, 40), blue = Color::FromBytes(40, 40, 200);
    struct Case {
        const char* what;
        std::function<Sprite()> asked, other;
    };
    // The two sides of a row differ only in what its label names, so a failure points at the one
    // input that was ignored. Sizes differ by a single pixel, so near sizes may not share a
    // picture either.
    const Case cases[] = {
        {"piece cell: colour", [&] { return SpriteFactory::PieceCell(red, "a"); },
         [&] { return SpriteFactory::PieceCell(blue, "a"); }},
        {"piece cell: name", [&] { return SpriteFactory::PieceCell(red, "a"); },
         [&] { return SpriteFactory::PieceCell(red, "b"); }},
        {"cells: theme", [] { return SpriteFactory::DayCell(); }, [] { return SpriteFactory::NightCell(); }},
        {"frame: rim", [&] { return SpriteFactory::Frame(red, red); }, [&] { return SpriteFactory::Frame(red, blue); }},
        {"panel: height", [] { return SpriteFactory::Panel(90, 40); }, [] { return SpriteFactory::Panel(90, 41); }},
        {"home plate: theme", [] { return SpriteFactory::HomePlate(90, 40, false); },
         [] { return SpriteFactory::HomePlate(90, 40, true); }},
        {"dialog plate: width", [] { return SpriteFactory::DialogPlate(90, 40, false); },
         [] { return SpriteFactory::DialogPlate(91, 40, false); }},
        {"round button: icon", [&] { return SpriteFactory::RoundButton(Icon::Play, 40, red); },
         [&] { return SpriteFactory::RoundButton(Icon::Trophy, 40, red); }},
        {"pill button: plate", [&] { return SpriteFactory::PillButton(90, 30, red); },
         [&] { return SpriteFactory::PillButton(90, 30, blue); }},
        {"glyph: size", [&] { return SpriteFactory::Glyph(Icon::Bomb, 24, red); },
         [&] { return SpriteFactory::Glyph(Icon::Bomb, 25, red); }},
        {"bomb: size", [] { return SpriteFactory::BombPicture(40); }, [] { return SpriteFactory::BombPicture(41); }},
        {"blast: size", [] { return SpriteFactory::Blast(40); }, [] { return SpriteFactory::Blast(41); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sprite first = c.asked(), again = c.asked(), other = c.other();
        // Without this, two sprites that both lack a texture would compare equal below and pass as
        // a picture served again.
        ASSERT_TRUE(first);
        // This asks for the same texture object, so a second drawing with identical pixels would
        // fail.
        EXPECT_EQ(again.texture(), first.texture());
        EXPECT_EQ(again.name(), first.name());
        EXPECT_NE(other.texture(), first.texture());
    }
}

}  // namespace app
