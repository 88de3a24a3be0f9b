#pragma once
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/QuitController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace app {

// Builds the quit confirmation: the dark full-screen backdrop (black, transparent and hidden until the
// back key; it takes every press while shown), on it the panel "Quit the game?" with Yes and No (at
// scale 0 until it pops up), and the QuitController that runs them, which becomes QuitControllerIns.
// Built last, so it lies over everything else.
class QuitPanelBuilder {
public:
    static constexpr const char* kQuestion = "Quit the game?";

    static game::QuitController* Build(platform::Scene& scene, platform::SceneObject* parent,
                                       game::NightOrDayImageController& theme);
};

}  // namespace app
