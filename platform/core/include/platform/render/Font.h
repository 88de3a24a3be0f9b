#pragma once
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// A TrueType font file opened with SDL2_ttf at each pixel size text is drawn at. A font that cannot be
// found or opened logs one error line and yields no faces: text in it is then not drawn.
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

    // The face at a size in pixels, opened on first use; null when the font is unusable.
    TTF_Font* Face(int pixelSize);
    bool usable() const { return !failed_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<int, TTF_Font*> faces_;
    bool failed_ = false;
};

}  // namespace platform
