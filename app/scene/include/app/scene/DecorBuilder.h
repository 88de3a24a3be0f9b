#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace app {

// The screens' decorations, none of which takes presses or touches the game: clouds drifting slowly
// across the loading screen's backdrop with a gold ornament spinning in its top right corner, twinkling
// stars over the home panel, and the frame-rate overlay. Nothing moves on the game screen during play,
// so that a game left alone costs the window no drawing.
class DecorBuilder {
public:
    static constexpr int kStarCount = 5;

    // Under `parent`, right after its backdrop, so that the rest of the screen lies over it.
    static void AddSky(platform::Scene& scene, platform::SceneObject* parent, bool night);
    // The last children of the home panel: the stars twinkle over its plates and the board.
    static void AddStars(platform::Scene& scene, platform::SceneObject* homePanel);
    // The frame-rate overlay in the top left corner, over every scene from now on (kept across loads).
    static void AddFpsOverlay();
};

}  // namespace app
