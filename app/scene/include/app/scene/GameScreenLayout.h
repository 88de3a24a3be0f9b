#pragma once
#include "platform/math/Vector2.h"

namespace app {

// Where the game screen's parts go, from the bottom of the canvas up, for the canvas size, the board
// size and the cell side screen fitting has set:
//
// - the banner's strip across the bottom (an anchored adaptive banner's height) stays free;
// - the item bar sits above it, high enough that a piece dragged 170 units above the finger can be
//   brought right over an item button with the finger still on the screen;
// - the tray above the bar, its grab areas clear of the bar whatever shape a slot holds;
// - the board above the tray at the tray's usual distance: centred on the canvas where that leaves
//   room below it, otherwise lifted into the room under the score header by as much as needed.
//
// The pause and game-over plates, the home panel's plates and the bomb's blast follow the board.
class GameScreenLayout {
public:
    // Between the banner's strip and the item bar, and between the tray's grab areas and the bar.
    static constexpr float kGap = 8.0f;

    // The top edge of the banner's strip.
    static float BannerTop();
    // The item buttons' centre line.
    static float ItemBarY();
    // How far the board's centre lies above the canvas's centre, for a board of `boardSize` cells of
    // side `cellSide` on this canvas; without them, for the board screen fitting has set.
    static float BoardLift(int boardSize, float cellSide);
    static float BoardLift();
    // The tray's reference line under a board centred on the canvas.
    static float CentredSlotY(int boardSize, float cellSide);
    static float CentredSlotY();
    // How far a grab area at rest reaches below its slot's reference line, for the shape that lies
    // lowest in it.
    static float GrabReach(float cellSide);
};

}  // namespace app
