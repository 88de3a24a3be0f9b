#include "platform/render/DrawContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// An opaque fill only overwrites: without blending the software renderer fills it several times
// faster, with the same pixels.
void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, Color tint, Uint8 alpha) {
    SDL_SetRenderDrawColor(renderer, Channel(tint.r), Channel(tint.g), Channel(tint.b), alpha);
    if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer, &rect);
    if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

void DrawContext::DrawQuad(Texture& texture, const Sprite::Rect* source, Vector2 worldCentre, Vector2 worldSize,
                           float degrees, Color tint) const {
    const Uint8 alpha = Channel(tint.a);
    if (alpha == 0) return;
    const float w = std::fabs(worldSize.x) * viewport_.scale();
    const float h = std::fabs(worldSize.y) * viewport_.scale();
    if (w < 0.01f || h < 0.01f) return;
    const Vector2 centre = viewport_.WorldToPixel(worldCentre);
    // Whatever lies wholly off the output (hidden pieces parked below the screen) is not sent at all.
    const float reach = 0.5f * std::hypot(w, h);
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > float(viewport_.outputWidth()) ||
        centre.y - reach > float(viewport_.outputHeight()))
        return;
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // A flat rectangle (an image without a sprite) that is not turned is a fill: the software renderer
    // of the headless backend fills several times faster than it stretches a texture.
    if (&texture == Texture::White().get() && std::fmod(degrees, 360.0f) == 0.0f) {
        Fill(target_.renderer(), dst, tint, alpha);
        return;
    }
    SDL_Texture* uploaded = texture.Upload(target_);
    if (!uploaded) return;
    SDL_SetTextureColorMod(uploaded, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(uploaded, alpha);
    SDL_Rect src;
    if (source) src = {source->x, source->y, source->w, source->h};
    int flip = SDL_FLIP_NONE;
    if (worldSize.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (worldSize.y < 0) flip |= SDL_FLIP_VERTICAL;
    // SDL turns clockwise on a y-down screen; the canvas turns counter-clockwise with y up.
    SDL_RenderCopyExF(target_.renderer(), uploaded, source ? &src : nullptr, &dst, -double(degrees), nullptr,
                      SDL_RendererFlip(flip));
}

}  // namespace platform
