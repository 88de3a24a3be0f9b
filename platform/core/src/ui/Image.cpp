/*
 * Draws a sprite, or the white texture when there is none, as a quad with the object's position,
 * size and rotation and the graphic's tinted colour.
 */
#include "platform/ui/Image.h"

#include "platform/render/DrawContext.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Image::SetNativeSize() {
    if (sprite) size = sprite.pixelSize();
}

void Image::Draw(const DrawContext& context) {
    const SceneObject* object = gameObject();
    Texture& texture = sprite ? *sprite.texture() : *Texture::White();
    context.DrawQuad(texture, sprite ? &sprite.rect() : nullptr, Vector2(object->position()), WorldSize(size),
                     object->worldRotationZ(), drawColor());
}

}  // namespace platform
