/*
 * Draws a texture as a tinted quad with the object's position, world scale and Z rotation; without
 * a texture, Texture::White() takes its place.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/DrawContext.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void RawImage::Draw(const DrawContext& context) {
    const SceneObject* object = gameObject();
    Texture& shown = texture ? *texture : *Texture::White();
    const Vector3 scale = object->lossyScale();
    context.DrawQuad(shown, nullptr, Vector2(object->position()), {size.x * scale.x, size.y * scale.y},
                     object->worldRotationZ(), drawColor());
}

}  // namespace platform
