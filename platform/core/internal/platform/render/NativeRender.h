#pragma once
// The drawing code as SDL sees it: what the runtime core's own sources and the two backends need of SDL
// behind the SDL-free public headers. Only they have this folder on their include path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace platform {

// What a RenderTarget owns: one SDL renderer, destroyed with the target.
struct NativeRenderer {
    SDL_Renderer* renderer = nullptr;
};

// A Texture's copy on a renderer, and what it was made from.
struct NativeTexture {
    SDL_Texture* texture = nullptr;
    uint64_t target = 0;  // serial of the RenderTarget whose renderer owns `texture`
    uint64_t version = 0;  // Texture::version() of the pixels it holds
};

// Null renderer (and one error line) when SDL cannot make one; drawing is then skipped. A window's
// renderer is the accelerated one with vsync where SDL has one, else SDL's software renderer; `software`
// asks for the latter at once, presenting straight to the window system (shared memory) rather than
// through an accelerated texture.
RenderTarget RenderTargetForWindow(SDL_Window* window, bool software = false);
RenderTarget RenderTargetForSurface(SDL_Surface* surface);
// The target's renderer; null when it has none.
inline SDL_Renderer* SdlRenderer(const RenderTarget& target) {
    return target.native() ? target.native()->renderer : nullptr;
}

// Converts any surface format; null (and one error line) when the surface is null.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface);
// A surface over a copy of the pixels (SDL_PIXELFORMAT_RGBA32); the caller frees it. Null when out of memory.
SDL_Surface* SurfaceFromTexture(const Texture& texture);
// The surface as the bytes of a PNG file, encoded in memory; empty (SDL_image's error set) when it cannot be.
std::vector<uint8_t> EncodePng(SDL_Surface* surface);
// Writes the surface to a PNG file: empty when the whole file was written, otherwise one line saying what
// failed ("cannot encode PATH: ...", "cannot write PATH: <the system's reason>"). Nothing reaches the file
// before the picture is whole, and every write is checked.
std::string SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
