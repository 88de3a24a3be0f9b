#pragma once
#include "game/shell/RestWhileCovered.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

// The screens' decorations, none of which takes presses or touches the game: clouds drifting slowly
// across the game screen's backdrop above the board, with a gold ornament spinning in its top right
// corner (both behind everything else), twinkling stars over the home panel, and the frame-rate overlay.
class DecorBuilder {
public:
    static constexpr int kStarCount = 5;

    // Right after the backdrop, so that the board, the header and the panels lie over it. The sky
    // rests while the panel given to the returned component covers it.
    static RestWhileCovered* AddSky(platform::Scene& scene, bool night);
    // The last children of the home panel: the stars twinkle over its plates and the board.
    static void AddStars(platform::Scene& scene, platform::SceneObject* homePanel);
    // The frame-rate overlay in the top left corner, over every scene from now on (kept across loads).
    static void AddFpsOverlay();
};
