#pragma once

namespace game {

// The size of a banner in canvas units. The game keeps the strip of an anchored adaptive banner free at
// the bottom of the canvas before any banner has loaded, so that a banner that arrives later never
// covers the tray or the item bar.
struct AdSize {
    float width = 0.0f;
    float height = 0.0f;

    // A banner across the whole canvas width, anchored to its bottom edge: 100 units high on the
    // 720-wide canvas, in proportion on others, never under 50 nor over 150.
    static AdSize AnchoredAdaptiveFullWidth(float canvasWidth);
};

}  // namespace game
