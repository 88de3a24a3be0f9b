#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/AnimationClip.h"

namespace game {
class InitImageSquareBG;
class SquareController;
}  // namespace game

namespace app {

// Builds the play field's two grids under `parent` (null: as roots of the scene): the backdrop of
// empty-cell images and, above it, the cell grid with its template cell. This is the one recipe of the
// board: the game scene, the play-field tests and the board benchmark all build it here.
//
// The template cell is laid out by the cell grid and scaled by the board (hidden at 0, revealed to 1);
// its first child is the hidden debris image of the bomb effect, drawn over the whole board while it
// flies, its second the visible image, centred on the cell, which the clear clip "Eat" turns, moves and
// fades. The board builds its cells from the template and restores the saved game before its first
// frame, so the board size and the cell side (screen fitting) must be set by then.
class BoardBuilder {
public:
    struct Board {
        game::InitImageSquareBG* backdrop = nullptr;
        game::SquareController* cells = nullptr;
    };

    static constexpr float kEatSeconds = 0.35f;  // the clear clip, until the image is out of sight

    static Board Build(platform::Scene& scene, platform::SceneObject* parent);
    // The clear clip: a quarter turn and a third of a cell down while the image fades out; once out of
    // sight the image goes back to the cell's centre, upright, so a piece that fills the cell later shows
    // in place. It animates the cell image alone, never the cell's scale, which the board owns.
    static platform::AnimationClip EatClip();
};

}  // namespace app
