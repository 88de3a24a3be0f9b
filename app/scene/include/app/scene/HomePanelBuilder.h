#pragma once
#include "game/shell/HomeController.h"
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/SoundController.h"
#include "platform/math/Color.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {

// Builds the home panel over the board. The board stays in sight between two light plates: above it
// the title "Quellix Mordu" (which plays its entrance clip "SettingStartAni") with the theme button
// (a sun by day, a moon by night) and the sound switch (a speaker, crossed out when sound is off) in
// its corners; below it the large Play button and the ranking (trophy), rating (star) and settings
// (gear) buttons, which pop in; this lower plate reaches down to the canvas's bottom edge, over the tray
// and the item bar. A full-screen blocker under the plates keeps the board, the tray and the bar from
// taking presses while the panel shows.
//
// Play calls ClickPlayBt on press (and clicks, through the panel's own audio source, muted with the
// sound switch) and OnUpButtonPlay on release; rating opens the store page; the theme button switches
// the theme. The ranking and settings buttons open their dialogs: the caller binds them.
class HomePanelBuilder {
public:
    static constexpr const char* kTitle = "Quellix Mordu";
    // Small texts on the plates (the best score, the captions beside Play): it reads on both themes' plate.
    static constexpr platform::Color kPlateText = platform::Color::FromBytes(64, 60, 76);

    struct Home {
        game::HomeController* controller = nullptr;
        platform::SceneObject* titleHolder = nullptr;  // the title, shrunk on narrow canvases
        platform::Text* title = nullptr;  // recoloured by the theme
        platform::SceneObject* buttons = nullptr;  // the plate of the Play button and the small buttons
        platform::Button* theme = nullptr;
        platform::Button* sound = nullptr;
        platform::Button* rank = nullptr;
        platform::Button* setting = nullptr;
    };

    // `sound`: the scene's effects player, whose first switch picture this panel shows.
    static Home Build(platform::Scene& scene, platform::SceneObject* parent, game::NightOrDayImageController& theme,
                      game::SoundController& sound);

    // The title's entrance: from a little smaller and higher, it settles in with a slight bounce.
    static platform::AnimationClip TitleClip();
};

}  // namespace app
