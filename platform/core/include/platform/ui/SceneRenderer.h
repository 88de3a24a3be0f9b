#pragma once

namespace platform {

class DrawList;
class RenderTarget;
class Viewport;

// The one drawing path of both backends. A frame's picture is: the output cleared (black bars), the
// canvas filled with Canvas::backgroundColor, then every active, enabled graphic of the loaded scenes
// depth-first in sibling order (the active scene, then the kept objects over it), each at its world
// position, scale and rotation, clipped to the canvas. A graphic marked drawOnTop is drawn after the
// rest of its root object's tree instead, before the next root's.
class SceneRenderer {
public:
    // Builds this frame's picture into `list` (emptied first), without drawing it.
    static void Collect(const Viewport& viewport, DrawList& list);
    // Collects and renders at once.
    static void Draw(RenderTarget& target, const Viewport& viewport);
};

}  // namespace platform
