#pragma once
#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Shows a whole texture (a downloaded picture) stretched over its rectangle; white without one.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Draw(const DrawContext& context) override;
};

}  // namespace platform
