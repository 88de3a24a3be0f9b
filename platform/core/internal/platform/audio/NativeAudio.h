#pragma once
// Sound as SDL_mixer sees it, behind the SDL-free Audio and AudioClip: for the runtime core's own sound
// code only.
#include <SDL_mixer.h>

namespace platform {

// A clip decoded for the open device: null while it is not (yet, or any more).
struct NativeSound {
    Mix_Chunk* chunk = nullptr;
};

}  // namespace platform
