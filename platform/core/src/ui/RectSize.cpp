/*
 * Reads and writes an object's rectangle size wherever it is kept. Reading prefers a Graphic to a
 * RectSize, while writing updates every component of either type, so that they agree.
 */
#include "platform/ui/RectSize.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

Vector2 RectSize::Of(const SceneObject& object) {
    if (const Graphic* graphic = object.GetComponent<Graphic>()) return graphic->size;
    if (const RectSize* rect = object.GetComponent<RectSize>()) return rect->size;
    return {};
}

void RectSize::Set(SceneObject& object, Vector2 size) {
    for (const auto& c : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) graphic->size = size;
        if (auto* rect = dynamic_cast<RectSize*>(c.get())) rect->size = size;
    }
}

}  // namespace platform
