/*
 * Draws a texture, or the white one when none is set, as a tinted quad without a source rectangle.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/DrawContext.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void RawImage::Draw(const DrawContext& context) {
    const SceneObject* object = gameObject();
    Texture& shown = texture ? *texture : *Texture::White();
    context.DrawQuad(shown, nullptr, Vector2(object->position()), WorldSize(size), object->worldRotationZ(),
                     drawColor());
}

}  // namespace platform
