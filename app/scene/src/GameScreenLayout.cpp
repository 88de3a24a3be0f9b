#include "app/scene/GameScreenLayout.h"

#include <algorithm>

#include "app/scene/GameSceneBuilder.h"
#include "app/scene/ItemBarBuilder.h"
#include "app/scene/TrayBuilder.h"
#include "engine/DataMatrix.h"
#include "game/ads/sdk/AdSize.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// How far below its slot's point, in cells, a piece's own point (the middle of its matrix, where its
// grab area is centred) can rest: the shape's centre is put on the slot's point, so a shape lying in
// the upper part of its matrix moves the piece down by half the offset (the tray shows pieces at half
// size).
float LowestRowShift() {
    float lowest = 0.0f;
    for (const DataMatrix::PieceTable::Entry& entry : DataMatrix::PiecesesDic)
        lowest = std::max(lowest, -entry.piece.StartPos[0]);
    return lowest;
}

}  // namespace

float GameScreenLayout::BannerTop() {
    return -Canvas::height() * 0.5f + AdSize::AnchoredAdaptiveFullWidth(Canvas::width()).height;
}

float GameScreenLayout::ItemBarY() {
    const float aboveStrip = BannerTop() + kGap + ItemBarBuilder::HalfHeight();
    const float withinFingerReach = -Canvas::height() * 0.5f + PieceController::kDragLift;
    return std::max(aboveStrip, withinFingerReach);
}

float GameScreenLayout::CentredSlotY(int boardSize, float cellSide) {
    const float frameBottom = -(0.5f * float(boardSize) + GameSceneBuilder::kFrameMargin) * cellSide;
    return frameBottom - TrayBuilder::kTrayBelowFrameCells * cellSide;
}

float GameScreenLayout::CentredSlotY() {
    return CentredSlotY(SquareController::MaxSquare, PieceController::SizeOnePiecese);
}

float GameScreenLayout::GrabReach(float cellSide) {
    const float grabSide = TrayBuilder::kGrabCells * cellSide;
    return 0.5f * grabSide * PieceController::sizeScalePiecese + LowestRowShift() * cellSide * 0.5f;
}

float GameScreenLayout::BoardLift(int boardSize, float cellSide) {
    const float lowestSlot = ItemBarY() + ItemBarBuilder::HalfHeight() + kGap + GrabReach(cellSide);
    return std::max(0.0f, lowestSlot - CentredSlotY(boardSize, cellSide));
}

float GameScreenLayout::BoardLift() { return BoardLift(SquareController::MaxSquare, PieceController::SizeOnePiecese); }

}  // namespace app
