#include "game/shell/BoundSize.h"

#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"

using namespace platform;

namespace game {

void BoundSize::Start() {
    bound = GetComponent<Graphic>();
    if (!bound) return;  // a frame without a rectangle has nothing to size
    const float side = PieceController::SizeOnePiecese * static_cast<float>(SquareController::MaxSquare) +
                       PieceController::SizeOnePiecese * SizeBound;
    bound->size = Vector2(side, side);
}

}  // namespace game
