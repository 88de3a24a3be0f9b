#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Graphic.h"

namespace game {

// Sizes the board's frame to the board plus a margin of `SizeBound` cells.
class BoundSize : public platform::Component {
public:
    float SizeBound = 0.0f;  // the frame's margin in cells (a scene setting)

protected:
    void Start() override;

private:
    platform::WeakRef<platform::Graphic> bound;  // the frame's own rectangle
};

}  // namespace game
