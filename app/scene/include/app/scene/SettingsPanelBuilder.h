#pragma once
#include "app/scene/PanelWidgets.h"
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/SoundController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace app {

// Builds the settings dialog, hidden: the sound switch (the effects player's second switch picture)
// and the theme switch, each beside its name, then the links "Rate us", "More games" and "Privacy
// policy", and the close button. The links are bound here; the two switches are bound by the caller,
// like the home panel's.
class SettingsPanelBuilder {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 720.0f;

    struct Settings {
        PanelWidgets::Dialog dialog;
        platform::Button* sound = nullptr;
        platform::Button* theme = nullptr;
    };

    static Settings Build(platform::Scene& scene, platform::SceneObject* parent, game::NightOrDayImageController& theme,
                          game::SoundController& sound);
};

}  // namespace app
