// quellix-icon SIZE FILE: draws the game's icon (SpriteFactory::AppIcon) SIZE pixels square and writes
// it to FILE as a PNG. The build runs it for every size the desktop's icon theme takes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "app/art/SpriteFactory.h"

namespace {

constexpr int kMaxSize = 1024;

int Size(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc() && end == text.data() + text.size() && size >= 1 && size <= kMaxSize ? size : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? Size(argv[1]) : 0;
    if (size == 0) {
        std::fprintf(stderr, "usage: quellix-icon SIZE FILE (SIZE from 1 to %d pixels)\n", kMaxSize);
        return 2;
    }
    SDL_Surface* picture = SpriteFactory::AppIcon(size).texture()->ToSurface();
    const bool written = picture && IMG_SavePNG(picture, argv[2]) == 0;
    if (!written) std::fprintf(stderr, "quellix-icon: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(picture);
    return written ? 0 : 1;
}
