#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace game {

// Fixes the board size (10 x 10 or 8 x 8) and the side of one cell from the game canvas, when the
// component is created, so before the board, the pieces and the game driver need them.
class FixedObject : public platform::Component {
public:
    // The two flags are scene settings: exactly one of them is expected to be set.
    explicit FixedObject(bool block8x8 = false, bool block10x10 = false) : Block8x8(block8x8), Block10x10(block10x10) {}

    // The game canvas's rectangle, centred on the origin: its size. Zero means "take the canvas size".
    platform::Vector2 CanvasGame{0.0f, 0.0f};

    // The cell side for a canvas of `width` x `height` on a board of `maxSquare` cells.
    static float CellSide(float width, float height, int maxSquare);

protected:
    void Awake() override;

private:
    bool Block8x8 = false;
    bool Block10x10 = false;
};

}  // namespace game
