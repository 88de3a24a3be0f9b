#pragma once
#include "platform/scene/Scene.h"

namespace app {

// Builds the loading screen (build index 0): the title on the theme's backdrop and a progress bar,
// which the loading component (Loadding) fills while it loads the game scene (build index 1). Being the
// app's first scene, it also gives the app its ad networks (AdsSetup).
class LoadingSceneBuilder {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr float kBarLength = 440.0f;
    static void Build(platform::Scene& scene);
};

}  // namespace app
