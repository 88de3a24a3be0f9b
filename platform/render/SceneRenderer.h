#pragma once

namespace platform {

class RenderTarget;
class Viewport;

// The one drawing path of both backends: clears the output (black bars), fills the canvas with
// Canvas::backgroundColor, then draws every active, enabled graphic of the loaded scenes depth-first in
// sibling order (the active scene, then the kept objects over it), each at its world position, scale
// and rotation, clipped to the canvas.
class SceneRenderer {
public:
    static void Draw(RenderTarget& target, const Viewport& viewport);
};

}  // namespace platform
