/*
 * Finds a font file through fontconfig and opens it with SDL_ttf once per pixel size, keeping the
 * opened faces for later calls. Measure gets its face from Face, which starts SDL_ttf on first
 * need. An empty path, a failed start or a failed open sets failed_, which is never cleared here,
 * so the same error is not logged again for each text.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/render/NativeFont.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

bool InitTtf() {
    // Runs once per process: a failed start is not retried, later calls just return the stored
    // false.
    static const bool ready = [] {
        if (TTF_Init() == 0) return true;
        Log::Error(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
    if (path_.empty()) failed_ = true;  // FindSystemFont has said why
}

Font::~Font() {
    for (auto& [size, face] : faces_) TTF_CloseFont(face->ttf);
}

Font& Font::Default() {
    static Font font(FindSystemFont("DejaVu Sans"));
    return font;
}

std::string Font::FindSystemFont(const std::string& family) {
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (config && pattern) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcFontMatch picks the closest installed font, so the file may belong to another family.
        // It relies on the two substitutions above having filled in the pattern.
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* path = nullptr;
            // path points into match, so it is copied into file before match is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
    }
    if (pattern) FcPatternDestroy(pattern);
    if (config) FcConfigDestroy(config);
    if (file.empty()) Log::Error("Font: no font for \"" + family + "\" found through fontconfig; text is not drawn");
    return file;
}

std::optional<Font::Extent> Font::Measure(const std::string& utf8, int pixelSize) {
    NativeFontFace* face = Face(pixelSize);
    Extent extent;
    if (face == nullptr || TTF_SizeUTF8(face->ttf, utf8.c_str(), &extent.width, &extent.height) != 0)
        return std::nullopt;
    return extent;
}

NativeFontFace* Font::Face(int pixelSize) {
    if (failed_ || pixelSize <= 0) return nullptr;
    auto found = faces_.find(pixelSize);
    if (found != faces_.end()) return found->second.get();
    if (!InitTtf()) {
        failed_ = true;
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!face) {
        // Logged once: every later draw in this font is skipped quietly.
        Log::Error("Font: cannot open " + path_ + ": " + TTF_GetError() + "; text is not drawn");
        failed_ = true;
        return nullptr;
    }
    // Faces are held by unique_ptr, so a pointer handed out earlier stays valid when another size
    // is added.
    return faces_.emplace(pixelSize, std::make_unique<NativeFontFace>(NativeFontFace{face})).first->second.get();
}

}  // namespace platform
