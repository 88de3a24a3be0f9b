#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct NativeFontFace;

// A TrueType font file opened at each pixel size text is drawn at. A font that cannot be found or
// opened logs one error line and yields no faces: text in it is then not drawn.
class Font {
public:
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The UI font: DejaVu Sans, located through fontconfig.
    static Font& Default();
    // The file fontconfig picks for a family name; empty (and one error line) when there is none.
    static std::string FindSystemFont(const std::string& family);

    // The box, in pixels, that UTF-8 text takes on one line at a size in pixels: as wide as its glyphs
    // advance, as tall as the face's line.
    struct Extent {
        int width = 0;
        int height = 0;
    };
    // Nothing when the font is unusable or cannot lay the text out.
    std::optional<Extent> Measure(const std::string& utf8, int pixelSize);

    // The face at a size in pixels, opened on first use; null when the font is unusable. What it holds is
    // known only to the text drawing code.
    NativeFontFace* Face(int pixelSize);
    bool usable() const { return !failed_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<int, std::unique_ptr<NativeFontFace>> faces_;
    bool failed_ = false;
};

}  // namespace platform
