/*
 * Holds one frame as plain data and later replays it through SDL. Begin takes the canvas geometry
 * and background from the viewport and drops the previous frame's quads, so it has to run before
 * the new ones are added. Render changes nothing in the list and can replay the same frame again;
 * a quad with a texture is copied, one without is filled with its tint.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/render/NativeRender.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"
#include "platform/render/Viewport.h"

namespace platform {
namespace {

// Clamping comes first, as a value outside 0 to 1 would wrap in the byte; 0.5 gives 127.5, rounded
// to 128.
uint8_t Channel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// An opaque fill only overwrites: without blending the software renderer fills it several times
// faster, with the same pixels.
void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, DrawList::Rgba colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer, &rect);
    // Translucent fills set no blend mode themselves, so blending has to be back on for them.
    if (colour.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Copy(RenderTarget& target, const DrawList::Quad& quad, const SDL_FRect& destination) {
    const NativeTexture* upload = quad.texture->Upload(target);
    if (!upload) return;
    SDL_Texture* uploaded = upload->texture;
    // Tint and alpha stay set on the SDL texture, so each copy sets them anew, even for plain
    // white.
    SDL_SetTextureColorMod(uploaded, quad.tint.r, quad.tint.g, quad.tint.b);
    SDL_SetTextureAlphaMod(uploaded, quad.tint.a);
    const SDL_Rect source{quad.sourceX, quad.sourceY, quad.sourceW, quad.sourceH};
    int flip = SDL_FLIP_NONE;
    if (quad.mirrorX) flip |= SDL_FLIP_HORIZONTAL;
    if (quad.mirrorY) flip |= SDL_FLIP_VERTICAL;
    // A null source takes the whole texture, and the null centre turns the quad about the middle
    // of its destination.
    SDL_RenderCopyExF(SdlRenderer(target), uploaded, quad.whole ? nullptr : &source, &destination,
                      quad.clockwiseDegrees, nullptr, SDL_RendererFlip(flip));
}

}  // namespace

DrawList::Rgba DrawList::Bytes(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void DrawList::Begin(const Viewport& viewport, Color background) {
    outputWidth_ = viewport.outputWidth();
    outputHeight_ = viewport.outputHeight();
    // SDL clips to whole pixels; rounding once here gives the clip and the background the same
    // edges.
    canvasX_ = int(std::lround(viewport.left()));
    canvasY_ = int(std::lround(viewport.top()));
    canvasW_ = int(std::lround(viewport.width()));
    canvasH_ = int(std::lround(viewport.height()));
    background_ = Bytes(background);
    background_.a = 255;  // the canvas is opaque
    quads_.clear();
}

void DrawList::Render(RenderTarget& target) const {
    SDL_Renderer* renderer = SdlRenderer(target);
    if (!renderer) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect canvas{canvasX_, canvasY_, canvasW_, canvasH_};
    // Quads reaching past the canvas are cut here, which keeps the area around it black.
    SDL_RenderSetClipRect(renderer, &canvas);
    Fill(renderer, SDL_FRect{float(canvasX_), float(canvasY_), float(canvasW_), float(canvasH_)}, background_);
    for (const Quad& quad : quads_) {
        const SDL_FRect destination{quad.destination.x, quad.destination.y, quad.destination.w, quad.destination.h};
        if (quad.texture)
            Copy(target, quad, destination);
        else
            Fill(renderer, destination, quad.tint);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace platform
