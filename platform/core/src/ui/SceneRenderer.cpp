#include "platform/ui/SceneRenderer.h"

#include <vector>

#include "platform/render/DrawContext.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// The tree's graphics in tree order, except those drawn on top, which are kept for after it.
void CollectTree(const SceneObject& object, const DrawContext& context, std::vector<Graphic*>& onTop) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->IsAlive() || !graphic->enabled()) continue;
        if (graphic->drawOnTop)
            onTop.push_back(graphic);
        else
            graphic->Draw(context);
    }
    for (int i = 0; i < object.childCount(); ++i) CollectTree(*object.GetChild(i), context, onTop);
}

void CollectRoot(const SceneObject& root, const DrawContext& context) {
    static std::vector<Graphic*> onTop;  // main thread only; its storage is kept between frames
    onTop.clear();
    CollectTree(root, context, onTop);
    for (Graphic* graphic : onTop) graphic->Draw(context);
}

}  // namespace

void SceneRenderer::Collect(const Viewport& viewport, DrawList& list) {
    list.Begin(viewport, Canvas::backgroundColor);
    const DrawContext context(list, viewport);
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (!scene) continue;
        for (int i = 0; i < scene->rootCount(); ++i) CollectRoot(*scene->GetRoot(i), context);
    }
}

void SceneRenderer::Draw(RenderTarget& target, const Viewport& viewport) {
    static DrawList list;  // drawing happens on the main thread only; its storage is kept between frames
    Collect(viewport, list);
    list.Render(target);
}

}  // namespace platform
