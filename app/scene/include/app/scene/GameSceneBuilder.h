#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Scene.h"

namespace app {

// Builds the game scene (build index 1): the backdrop, the score header, the framed board with its two
// grids (the empty-cell backdrop and the cells above it, filled from the saved game), the board's
// reveal with the set-block sound, the tray below the board, the item bar below the tray, the game
// driver, the pause button, the pause and game-over panels, and over everything the app shell
// (ShellPanels): the home panel, the ranking and settings dialogs, the quit confirmation and the
// day/night theme. GameScreenLayout places the board, the tray and the bar, keeping the banner's strip
// at the bottom free.
class GameSceneBuilder {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr float kFrameMargin = 0.5f;  // the frame's margin around the board, in cells

    // Play starts when the player presses Play on the home panel, which shows as the scene opens.
    static void Build(platform::Scene& scene, int boardSize);

    // The side of one cell for this canvas and board: 85 % of the canvas width, at most half of
    // 85 % of its height, at least 50 units.
    static float CellSide(platform::Vector2 canvas, int boardSize);
    // The centre of cell (row, column) in canvas units: the board is centred across the canvas, at the
    // height GameScreenLayout gives it.
    static platform::Vector2 CellCentre(int row, int column, int boardSize, float cellSide);
};

}  // namespace app
