/*
 * Checks UI drawing by building small scenes, letting the fixture's backend draw them and reading
 * single pixels of the 720 x 1280 output. Many sample points lie a few units inside or outside an
 * edge, so a wrong position, turn, scale or drawing order changes the colour found there. One test
 * also writes the output as a PNG and reads it back. The later tests need no scene: a texture must
 * come through PNG encoding unchanged, and a font must give plausible text sizes. Both tests that
 * use the default font stop at once when it cannot be used.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

// Packed with red in the highest byte and alpha in the lowest, so 0xff0000ff is opaque red. The
// PNG test converts its loaded picture to the same layout and can use these constants too.
constexpr uint32_t kBlack = 0x000000ff, kRed = 0xff0000ff, kBlue = 0x0000ffff, kGreen = 0x00ff00ff;

using ScreenshotTest = UiFixture;

// Pixel (x, y) of the 720 x 1280 output shows world point (x - 360, 640 - y).
TEST_F(ScreenshotTest, ImagesLandAtTheirWorldPositionsWithRotationScaleAndAlpha) {
    // World (-200, 400) lands at output (160, 240), and a width of 100 covers x 110 to 210. The
    // samples at 115 and 105 therefore sit 5 pixels to either side of the left edge.
    AddImage("red", {-200, 400}, {100, 100}, Color::red);
    AddImage("blue", {200, 400}, {100, 100}, Color::blue);
    // A 200 x 20 bar turned 90 degrees: tall and thin.
    AddImage("bar", {0, 0}, {200, 20}, Color::green)->gameObject()->localEulerAngles = {0, 0, 90};
    // Half-transparent white over the black background, and a child inheriting its parent's scale.
    AddImage("veil", {-200, -300}, {100, 100}, Color(1, 1, 1, 0.5f));
    // The parent is fully transparent, so it adds only its position and its scale of 4. The
    // child's 20 units become 80 around x = 560, which puts 595 inside and 605 outside.
    Image* parent = AddImage("parent", {200, -300}, {10, 10}, Color::clear);
    parent->gameObject()->localScale = {4, 4, 1};
    AddImage("child", {0, 0}, {20, 20}, Color::red, parent->gameObject());  // 80 x 80 on screen
    AddImage("hidden", {0, -500}, {100, 100}, Color::red)->gameObject()->SetActive(false);
    // Red on the left, blue on the right, turned a quarter counter-clockwise: blue ends up on top.
    RawImage* turned = SceneObject::Create("turned")->AddComponent<RawImage>();
    // Two pixels of four bytes, opaque red and then opaque blue, stretched over 100 x 40. After
    // the quarter turn the picture covers y 390 to 490 around its centre at 440, and the samples
    // 45 away from it stay well clear of the line where the colours meet.
    turned->texture = std::make_shared<Texture>(2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    turned->size = {100, 40};
    turned->gameObject()->localPosition = {0, 200, 0};
    turned->gameObject()->localEulerAngles = {0, 0, 90};

    const struct {
        int x, y;
        uint32_t expected;
        const char* what;
    } cases[] = {
        {160, 240, kRed, "red centre"},
        {115, 240, kRed, "red inside its left edge"},
        {105, 240, kBlack, "left of red"},
        {560, 240, kBlue, "blue centre"},
        {360, 640 - 90, kGreen, "turned bar, near its top"},
        {360 + 50, 640, kBlack, "where the unturned bar would reach"},
        {160, 940, 0x808080ff, "half-transparent white over black"},
        {560 + 35, 940, kRed, "scaled child inside its 40-unit half width"},
        {560 + 45, 940, kBlack, "scaled child, outside"},
        {360, 1140, kBlack, "inactive image"},
        {360, 440 - 45, kBlue, "right half of the turned picture, now on top"},
        {360, 440 + 45, kRed, "left half, now below"},
    };
    // Half of 255 is 127.5, which no byte can hold, so the veil's grey has to be compared with
    // Near and not for equality. The hex output lets a wrong colour be read channel by channel.
    for (const auto& c : cases)
        EXPECT_TRUE(Near(backend->ReadPixel(c.x, c.y), c.expected))
            << c.what << ": " << std::hex << backend->ReadPixel(c.x, c.y);
}

// A turn about the vertical axis shows as the squash of a spin seen face on: the width times |cos y|,
// mirrored past 90 degrees, edge-on (nothing) at 90; a z turn still turns the squashed picture.
TEST_F(ScreenshotTest, ATurnAboutTheVerticalAxisSquashesTheWidth) {
    // cos 60 is 0.5, so the width of 200 shrinks to 100 and covers x 310 to 410, while the height
    // of 100 still covers y 190 to 290.
    AddImage("spun", {0, 400}, {200, 100}, Color::red)->gameObject()->localEulerAngles = {0, 60, 0};
    AddImage("edge-on", {0, 200}, {200, 100}, Color::red)->gameObject()->localEulerAngles = {0, 90, 0};
    // 60 degrees in all, half from the parent: 200 x 40 becomes 100 x 40, then turned upright.
    Image* parent = AddImage("parent", {-200, -100}, {0, 0}, Color::clear);
    // The parent has no size and serves only for its turn: its 30 degrees and the child's 30 add
    // up to 60. The child's length of 200 becomes 100 and, once upright, covers y 690 to 790.
    parent->gameObject()->localEulerAngles = {0, 30, 0};
    AddImage("spun child", {0, 0}, {200, 40}, Color::green, parent->gameObject())->gameObject()->localEulerAngles = {
        0, 30, 90};
    // Red on the left, blue on the right, half a turn about y: blue on the left.
    RawImage* flipped = SceneObject::Create("flipped")->AddComponent<RawImage>();
    flipped->texture = std::make_shared<Texture>(2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    flipped->size = {100, 40};
    flipped->gameObject()->localPosition = {200, -100, 0};
    // |cos 180| is 1, so the full width of 100 remains and only the mirroring shows. Without it,
    // red would stay on the left.
    flipped->gameObject()->localEulerAngles = {0, 180, 0};

    const struct {
        int x, y;
        uint32_t expected;
        const char* what;
    } cases[] = {
        {360 + 45, 240, kRed, "60 degrees: inside the half width"},
        {360 - 45, 240, kRed, "60 degrees: inside the half width, left"},
        {360 + 55, 240, kBlack, "60 degrees: beyond the half width"},
        {360 - 55, 240, kBlack, "60 degrees: beyond the half width, left"},
        {360 + 45, 280, kRed, "60 degrees: the height is kept"},
        {360, 440, kBlack, "90 degrees: edge-on"},
        {160, 740 - 45, kGreen, "spun child, turned upright: inside its squashed length"},
        {160, 740 - 55, kBlack, "spun child: beyond its squashed length"},
        {160 + 25, 740, kBlack, "spun child: beyond its unturned height"},
        {560 - 40, 740, kBlue, "half a turn: blue on the left"},
        {560 + 40, 740, kRed, "half a turn: red on the right"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(backend->ReadPixel(c.x, c.y), c.expected))
            << c.what << ": " << std::hex << backend->ReadPixel(c.x, c.y);
}

TEST_F(ScreenshotTest, LaterSiblingsAndChildrenDrawOverEarlierOnes) {
    Image* back = AddImage("back", {0, 0}, {200, 200}, Color::red);
    AddImage("front", {0, 0}, {100, 100}, Color::blue);
    // The child (world x 20..60) is drawn over its parent but under the parent's later sibling.
    AddImage("child", {40, 0}, {40, 40}, Color::green, back->gameObject());
    // At x = 405 all three images overlap and the later sibling wins. At 415 the front image has
    // ended (it covers 310 to 410) but the child (380 to 420) has not, and at 270 only the back
    // image is left.
    EXPECT_TRUE(Near(backend->ReadPixel(360 + 45, 640), kBlue));
    EXPECT_TRUE(Near(backend->ReadPixel(360 + 55, 640), kGreen));
    EXPECT_TRUE(Near(backend->ReadPixel(360 - 90, 640), kRed));
}

TEST_F(ScreenshotTest, AGraphicDrawnOnTopCrossesTheRestOfItsTreeButNotTheTreesAfterIt) {
    Image* board = AddImage("board", {0, 0}, {300, 300}, Color::red);
    Image* flying = AddImage("flying", {0, 0}, {100, 100}, Color::green, board->gameObject());
    // Without this flag the later child would cover the flying image where they overlap, from x
    // 360 to 410, and the sample at 385 would be blue.
    flying->drawOnTop = true;
    AddImage("later child", {50, 0}, {100, 100}, Color::blue, board->gameObject());
    AddImage("later tree", {-50, 0}, {40, 40}, Color::blue);
    EXPECT_TRUE(Near(backend->ReadPixel(360 + 25, 640), kGreen));  // over its parent's later child
    EXPECT_TRUE(Near(backend->ReadPixel(360 + 75, 640), kBlue));  // the later child where it is not
    EXPECT_TRUE(Near(backend->ReadPixel(360 - 50, 640), kBlue));  // the next root's tree lies over it
    EXPECT_TRUE(Near(backend->ReadPixel(360 - 130, 640), kRed));
}

TEST_F(ScreenshotTest, WritesAPngWithTheSamePixels) {
    // The image's own white leaves the sprite's blue as it is. The image covers x 260 to 460 and y
    // 540 to 740, so the corner sample at (262, 542) is only 2 pixels in from both edges, outside
    // even a 16-pixel rounding.
    AddImage("rounded", {0, 0}, {200, 200}, Color::white)->sprite = Sprite::RoundedRect(64, 64, 16, Color::blue);
    RawImage* raw = SceneObject::Create("raw")->AddComponent<RawImage>();
    raw->texture = Sprite::Solid(Color::green).texture();
    raw->size = {50, 50};
    raw->gameObject()->localPosition = {0, 300, 0};

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "ui-screenshot.png").string();
    ASSERT_TRUE(backend->WritePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load in another channel order or without alpha. Converting gives 32-bit pixels
    // packed like the colour constants.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    // The pitch is the length of a row in bytes, so it is divided by 4 to step through 32-bit
    // pixels. It may be more than the width times 4.
    auto pixel = [&](int x, int y) { return static_cast<const uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x]; };
    EXPECT_EQ(rgba->w, 720);
    EXPECT_EQ(rgba->h, 1280);
    EXPECT_TRUE(Near(pixel(360, 640), kBlue));
    EXPECT_TRUE(Near(pixel(262, 542), kBlack)) << "the rounded corner is cut off";
    EXPECT_TRUE(Near(pixel(360, 340), kGreen));
    // PNG compression loses nothing, so this pixel must match exactly, with no tolerance.
    EXPECT_EQ(pixel(100, 100), backend->ReadPixel(100, 100));
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST_F(ScreenshotTest, TextIsDrawnInTheUiFontAndAMissingFontDrawsNothing) {
    ASSERT_TRUE(Font::Default().usable()) << "DejaVu Sans should be installed (fonts-dejavu-core)";
    Text* text = SceneObject::Create("score")->AddComponent<Text>();
    text->text = "88";
    text->fontSize = 40;
    text->color = Color::white;
    // The loop below reads the surface directly and not through ReadPixel, so the scene has to be
    // drawn first.
    backend->Render();
    SDL_Surface* s = backend->surface();
    ASSERT_NE(s, nullptr);
    // Counts bright pixels in the 80 x 80 square around the centre instead of comparing shapes, so
    // the test does not depend on the exact outline or smoothing of the glyphs.
    int lit = 0;
    for (int y = 600; y < 680; ++y)
        for (int x = 320; x < 400; ++x) {
            Uint8 r, g, b;
            // Decoding with the surface's own format keeps the count right whatever its channel
            // order. Red alone is enough, because the text is white on black.
            SDL_GetRGB(static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
            lit += r > 128;
        }
    EXPECT_GT(lit, 100) << "glyphs around the centre";

    LogCapture log;
    Font missing("/nonexistent/font.ttf");
    text->font = &missing;
    // Drawn twice on purpose: the error must be logged once for the font, not once a frame.
    backend->Render();
    backend->Render();
    EXPECT_EQ(backend->ReadPixel(360, 640), kBlack);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "/nonexistent/font.ttf"), 1);
    text->font = nullptr;  // `missing` goes out of scope before the scene
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

// Every channel value a pixel can hold somewhere, alpha included: a PNG keeps straight colour exactly.
Texture Gradient() {
    // Channel c of pixel i holds i + 64c, wrapped to a byte, so each channel runs through all 256
    // values. Pixel 64 is (64, 128, 192) with alpha 0; its colour would be lost if the encoder
    // multiplied colour by alpha.
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16 * 16; ++i)
        for (int c = 0; c < 4; ++c) rgba.push_back(uint8_t(i + c * 64));
    return Texture(16, 16, std::move(rgba));
}

TEST(TexturePngTest, TheBytesAndTheFileDecodeToTheSamePixels) {
    const Texture picture = Gradient();
    const std::vector<uint8_t> png = picture.EncodePng();
    const auto decoded = Texture::Decode(png.data(), png.size(), "encoded");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 16);
    EXPECT_EQ(decoded->pixels(), picture.pixels());

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "texture.png").string();
    ASSERT_EQ(picture.SavePng(path), "");
    const auto loaded = Texture::Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pixels(), picture.pixels());
}

TEST(TexturePngTest, AFileThatCannotBeWrittenSaysWhy) {
    // The two cases fail at different moments. On Linux /dev/full can be opened but refuses the
    // data, while a path in a folder that does not exist already fails at opening.
    const struct {
        std::string path, why;
    } cases[] = {
        {"/dev/full", "cannot write /dev/full: No space left on device"},
        {"/nonexistent-folder/a.png", "cannot write /nonexistent-folder/a.png: No such file or directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(Gradient().SavePng(c.path), c.why);
}

TEST(FontTest, MeasuresOneLineAtEachSizeAndNothingInAFontItCannotOpen) {
    Font& font = Font::Default();
    ASSERT_TRUE(font.usable()) << "DejaVu Sans should be installed (fonts-dejavu-core)";
    const auto two = font.Measure("88", 40), four = font.Measure("8888", 40), large = font.Measure("88", 80);
    ASSERT_TRUE(two && four && large);
    // The bounds are wide so that they hold across versions of the font. The comparisons below
    // carry the real rule: more text or a larger size is wider, and more text on the line does not
    // make it taller.
    EXPECT_GT(two->width, 20);
    EXPECT_LT(two->width, 80);
    EXPECT_GE(two->height, 40) << "a line is at least as tall as the pixel size";
    EXPECT_GT(four->width, two->width + 20);
    EXPECT_EQ(four->height, two->height);
    EXPECT_GT(large->width, two->width + 20);
    EXPECT_EQ(font.Measure("", 40)->width, 0);
    // Size 0 gives no measurement at all, which callers can tell apart from a measured width of
    // zero.
    EXPECT_FALSE(font.Measure("88", 0));

    LogCapture log;
    Font missing("/nonexistent/font.ttf");
    // Asked twice, as a layout would do again and again, but the missing file must be logged only
    // once.
    EXPECT_FALSE(missing.Measure("88", 40));
    EXPECT_FALSE(missing.Measure("88", 40));
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "/nonexistent/font.ttf"), 1);
}

}  // namespace
}  // namespace platform::test
