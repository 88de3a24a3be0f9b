/*
 * Draws a string by rendering it into a white glyph texture and drawing that as a tinted quad. The
 * texture is kept between draws and made again only when the text, font, alignment, pixel size or
 * wrap width differs from the last rendering; a new colour needs no new glyphs.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include <SDL_ttf.h>

#include "platform/render/DrawContext.h"
#include "platform/render/Font.h"
#include "platform/render/NativeFont.h"
#include "platform/render/NativeRender.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

int Column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return int(a) / 3; }  // 0 upper, 1 middle, 2 lower

int WrapAlign(TextAnchor a) {
    static const int aligns[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    return aligns[Column(a)];
}

}  // namespace

Text::Text() {
    // With no width Draw asks for no wrapping, and the block is aligned about the object's
    // position itself.
    size = {0.0f, 0.0f};
    raycastTarget = false;
}

Text::Text(std::string s, int fontSizeUnits, Color c) : Text() {
    text = std::move(s);
    fontSize = fontSizeUnits;
    color = c;
}

void Text::RenderGlyphs(int pixelSize, int wrapPixels) {
    Font* used = font ? font : &Font::Default();
    // Recorded before anything can fail, so a failed rendering is not repeated, and logged again,
    // on each draw until one of these changes.
    renderedText_ = text;
    renderedPixels_ = pixelSize;
    renderedWrap_ = wrapPixels;
    renderedAlignment_ = alignment;
    renderedFont_ = font;
    glyphs_.reset();
    NativeFontFace* native = used->Face(pixelSize);
    if (!native) return;  // the font has logged why
    TTF_Font* face = native->ttf;
    TTF_SetFontWrappedAlign(face, WrapAlign(alignment));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapPixels));
    if (!surface) {
        Log::Error("Text: cannot render \"" + text + "\": " + TTF_GetError());
        return;
    }
    glyphs_ = TextureFromSurface(surface);
    SDL_FreeSurface(surface);
}

void Text::Draw(const DrawContext& context) {
    const float scale = context.viewport().scale();
    if (text.empty() || fontSize <= 0 || scale <= 0) return;
    const int pixelSize = std::max(1, int(std::lround(float(fontSize) * scale)));
    // A tiny positive width must not round to 0, which SDL_ttf takes as breaking at newlines only.
    const int wrapPixels = size.x > 0 ? std::max(1, int(std::lround(size.x * scale))) : 0;
    if (text != renderedText_ || pixelSize != renderedPixels_ || wrapPixels != renderedWrap_ ||
        alignment != renderedAlignment_ || font != renderedFont_)
        RenderGlyphs(pixelSize, wrapPixels);
    if (!glyphs_) return;

    // The glyph block in canvas units, placed inside the rectangle by the alignment.
    const float w = float(glyphs_->width()) / scale, h = float(glyphs_->height()) / scale;
    // The column gives a factor of -1, 0 or 1: for a left-aligned block 80 wide in a width of 200,
    // the centre moves by -1 * 120 * 0.5 = -60, so the block starts at the left edge, -100. Rows
    // are subtracted the other way round because y points up.
    const float offsetX = static_cast<float>(Column(alignment) - 1) * (size.x - w) * 0.5f;
    const float offsetY = static_cast<float>(1 - Row(alignment)) * (size.y - h) * 0.5f;
    const SceneObject* object = gameObject();
    const Vector3 centre = object->TransformPoint({offsetX, offsetY, 0.0f});
    const Vector3 objectScale = object->lossyScale();
    context.DrawQuad(*glyphs_, nullptr, Vector2(centre), {w * objectScale.x, h * objectScale.y},
                     object->worldRotationZ(), drawColor());
}

}  // namespace platform
