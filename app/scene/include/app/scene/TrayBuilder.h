#pragma once
#include <array>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace game {
class PieceController;
class PieceManager;
}  // namespace game

namespace app {

// Builds the tray below the board (GameScreenLayout places it): the pool of cell objects the pieces are
// drawn with, and the three slots, each a piece with its PieceController. Board size and cell side
// (screen fitting) must be set.
//
// The pool goes on the game driver's object, where the driver adds its batches of cells; the slots are
// handed to the GameController on that object when there is one (its ListPiece). The slots start hidden
// until the first deal. A piece's own image is its grab area: invisible, it takes the presses that
// start a drag, and its rectangle is the slot's rectangle the driver spaces the outer slots by. Build
// the tray after the board, so that a dragged piece is drawn over the board.
class TrayBuilder {
public:
    struct Tray {
        game::PieceManager* pool = nullptr;
        std::array<game::PieceController*, 3> pieces{};
    };

    // Side of a piece's grab area in cells, at full size: at the tray's half size it covers the whole
    // 5 x 5 matrix of any shape with a margin.
    static constexpr float kGrabCells = 5.5f;
    // From the bottom edge of the board's frame to the tray's centre line, in cells: room for the
    // tallest shape at half size (2.5 cells, half of it above the line) and a gap.
    static constexpr float kTrayBelowFrameCells = 1.75f;

    static Tray Build(platform::Scene& scene, platform::SceneObject& driverObject);

    // Where slot n rests before the driver spaces the outer slots, which it does by the same rule.
    static platform::Vector3 SlotPosition(int slot);
    static float GrabSide();
};

}  // namespace app
