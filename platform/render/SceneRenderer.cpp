/*
 * Paints one frame: black over the whole output, the background colour over the canvas, then the
 * graphics of the loaded scenes in tree order, so later ones cover earlier ones. The clip
 * rectangle set for the canvas holds for the whole walk.
 */
#include "platform/render/SceneRenderer.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/render/DrawContext.h"
#include "platform/ui/Graphic.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/SceneManager.h"
#include "platform/render/Viewport.h"

namespace platform {
namespace {

// NaN comes out as 0, because fmax returns its other argument; 0.5 gives 127.5 and rounds to 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

// An inactive object hides its whole subtree, while a disabled graphic hides only itself. An
// object's own graphics come before its children, which therefore lie on top.
void DrawTree(const SceneObject& object, const DrawContext& context) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->IsAlive() && graphic->enabled()) graphic->Draw(context);
    }
    for (int i = 0; i < object.childCount(); ++i) DrawTree(*object.GetChild(i), context);
}

}  // namespace

void SceneRenderer::Draw(RenderTarget& target, const Viewport& viewport) {
    SDL_Renderer* renderer = target.renderer();
    if (!renderer) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect canvas{int(std::lround(viewport.left())), int(std::lround(viewport.top())),
                          int(std::lround(viewport.width())), int(std::lround(viewport.height()))};
    SDL_RenderSetClipRect(renderer, &canvas);
    const Color& background = Canvas::backgroundColor;
    SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);  // opaque: overwriting is much faster
    SDL_RenderFillRect(renderer, &canvas);
    // DrawContext restores this mode after its opaque fills, and its translucent ones rely on it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const DrawContext context(target, viewport);
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (!scene) continue;
        for (int i = 0; i < scene->rootCount(); ++i) DrawTree(*scene->GetRoot(i), context);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace platform
