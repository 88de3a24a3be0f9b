#pragma once
#include "game/shell/HomeController.h"
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/QuitController.h"
#include "game/shell/RankingController.h"
#include "game/shell/SettingScreen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace app {

// Builds the app shell into the game scene, over everything built before it, so it is the last step of
// the game scene's build: the home panel, the ranking and settings dialogs, the quit confirmation, the
// day/night theme and the narrow-canvas fitting of the title and the panels.
//
// It takes over what the scene already holds: the effects player (its switch pictures become the
// speaker pictures, shown on the home panel and in the settings), the scene's backdrop and the board's
// frame (both follow the theme), the best score under the header (its colour follows the theme), and
// the pause and game-over panels, found by their names PnPause and PnGameOver, which the fitting
// shrinks with the title and the home panel's buttons.
//
// Every button does what it shows: Play (press, release), ranking and settings open their dialogs,
// rating opens the store page, the sound switches (home, settings) turn sound off and on and keep the
// home panel's own audio in step, the theme switches (home, settings) switch the theme, the links open
// their pages, close buttons close, Yes quits and No closes the confirmation. While the ranking or the
// settings dialog is open the back key closes it and the quit confirmation ignores that press.
class ShellPanels {
public:
    static constexpr const char* kPauseName = "PnPause";
    static constexpr const char* kGameOverName = "PnGameOver";

    struct Built {
        game::HomeController* home = nullptr;
        platform::SceneObject* rankingPanel = nullptr;
        platform::SceneObject* settingsPanel = nullptr;
        game::QuitController* quit = nullptr;
        game::NightOrDayImageController* theme = nullptr;
        game::SettingScreen* fitting = nullptr;
    };

    // `canvasRoot`: where the panels go; null makes them roots of the scene.
    static Built Build(platform::Scene& scene, platform::SceneObject* canvasRoot);

    // The first object of that name in the scene, depth-first, inactive ones included; null if none.
    static platform::SceneObject* FindNamed(const platform::Scene& scene, std::string_view name);
};

}  // namespace app
