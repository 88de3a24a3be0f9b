#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Font;
class Texture;

// A line (or lines) of UTF-8 text in the UI font, `fontSize` canvas units high, placed in its
// rectangle by `alignment`. A rectangle with width 0 neither wraps nor clips: the text is anchored on
// the object's position. With a width, lines wrap at it. Text takes no pointer hits unless asked to.
// The glyphs are rendered again only when the string, the size or the output scale change, so colour
// and transform tweens cost nothing extra.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Font* font = nullptr;  // null: the UI font (Font::Default)

    Text();
    explicit Text(std::string s, int size = 32, Color c = Color::white);

    void Draw(const DrawContext& context) override;

private:
    // Renders the glyphs in white (the colour is applied as a tint when drawing); null on failure.
    void RenderGlyphs(int pixelSize, int wrapPixels);

    std::shared_ptr<Texture> glyphs_;
    // What glyphs_ shows; a failed render is remembered too so it is not retried every frame.
    std::string renderedText_;
    int renderedPixels_ = 0;
    int renderedWrap_ = -1;
    TextAnchor renderedAlignment_ = TextAnchor::MiddleCenter;
    Font* renderedFont_ = nullptr;
};

}  // namespace platform
