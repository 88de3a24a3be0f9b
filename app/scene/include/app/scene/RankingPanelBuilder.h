#pragma once
#include "app/scene/PanelWidgets.h"
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/RankingController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace app {

// Builds the ranking dialog, hidden: "Best scores" with a trophy, ten numbered lines of a score and
// its date (filled by RankingController each time the dialog opens, "-" for a place not yet taken),
// a hint while nothing is ranked, and the close button.
class RankingPanelBuilder {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 880.0f;

    static PanelWidgets::Dialog Build(platform::Scene& scene, platform::SceneObject* parent,
                                      game::NightOrDayImageController& theme);
};

}  // namespace app
