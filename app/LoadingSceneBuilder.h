#pragma once
#include "platform/scene/Scene.h"

// Builds the loading screen (build index 0): the title on the theme's backdrop, then the game scene.
class LoadingSceneBuilder {
public:
    static constexpr int kBuildIndex = 0;
    static void Build(platform::Scene& scene);
};
