#pragma once
#include "platform/math/Vector2.h"

namespace platform {

class SceneObject;

// One pointer event (mouse or the first finger), in world (canvas) units.
struct PointerEvent {
    Vector2 position;  // where the pointer is now
    Vector2 delta;  // movement since the previous event of this press
    Vector2 pressPosition;  // where the press began
    SceneObject* pointerPress = nullptr;  // the object that took the press (null: none)
    bool dragging = false;  // a drag has begun in this press
};

}  // namespace platform
