/*
 * Settles the number of cells per board side and the cell side that fits the canvas, and leaves
 * both in statics. BoundSize::Start sizes its frame from them, so this Awake has to come first.
 */
#include "game/shell/FixedObject.h"

#include <algorithm>

#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace game {

float FixedObject::CellSide(float width, float height, int maxSquare) {
    // Truncated like the integer sizes of the canvas: 85 % of each side, then whole cells.
    const int w = static_cast<int>(width * 0.85f);
    const int h = static_cast<int>(height * 0.85f);
    // The height must hold 2 * maxSquare cells. For 1080 x 1920 and 10 cells, w = 918 and h =
    // 1632, so min(91, 81) gives 81; a small canvas still gets 50.
    return static_cast<float>(std::max(50, std::min(w / maxSquare, h / (2 * maxSquare))));
}

void FixedObject::Awake() {
    if (Block10x10) {
        SquareController::MaxSquare = 10;
        PieceController::sizeScalePiecese = 0.5f;
    } else if (Block8x8) {
        SquareController::MaxSquare = 8;
        PieceController::sizeScalePiecese = 0.5f;
    }
    if (CanvasGame.x <= 0.0f || CanvasGame.y <= 0.0f) CanvasGame = Canvas::size();
    PieceController::SizeOnePiecese = CellSide(CanvasGame.x, CanvasGame.y, SquareController::MaxSquare);
}

}  // namespace game
