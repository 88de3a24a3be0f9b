#pragma once
// Text as SDL_ttf sees it, behind the SDL-free Font: for the runtime core's own text drawing only.
#include <SDL_ttf.h>

#include "platform/render/Font.h"

namespace platform {

// One size of a Font, opened by SDL_ttf and closed with the Font.
struct NativeFontFace {
    TTF_Font* ttf = nullptr;
};

}  // namespace platform
