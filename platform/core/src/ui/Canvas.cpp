/*
 * Changes the canvas size, ignoring one without two positive sides.
 */
#include "platform/ui/Canvas.h"

namespace platform {

void Canvas::SetSize(Vector2 size) {
    if (size.x > 0 && size.y > 0) size_ = size;
}

}  // namespace platform
