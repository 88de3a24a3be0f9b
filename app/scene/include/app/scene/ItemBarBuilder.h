#pragma once
#include <array>
#include <vector>

#include "game/shell/NightOrDayImageController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {
class GameController;
class ItemBoom;
class ItemController;
}  // namespace game

namespace app {

// Builds the item bar under the tray (GameScreenLayout places it): the controller on the bar's root,
// which is the driver's itemController, and three round buttons, each under a tray slot, left to right
// change blocks (0), bomb (1) and single cell (2). Each button carries its ItemInit and its item's
// component, a count badge in its top right corner, the video badge over it and the "used" mark over
// the button. The bomb's button also gets the bomb shown over the board (iconBomb) and its blast
// (effect), both hidden, centred on the cross the bomb clears.
//
// What the buttons do: change blocks' click runs Item3, the bomb's click runs OnUseBoom (the
// confirm-and-watch path only); a piece let go over the single-cell button uses that item, and a click
// on it runs OnWatchVideo, which only logs that a video would be shown.
// Build it after the tray (it is drawn over the pieces) and before the game-over blocker (which covers
// it). Its pictures are shown in the stored theme; FollowTheme lists them on the scene's theme
// controller once the shell has made it.
class ItemBarBuilder {
public:
    // The side of an item button, as a share of the canvas width.
    static constexpr float kButtonShare = 0.105f;
    static constexpr const char* kNames[3] = {"ChangeBlocks", "Bomb", "SingleCell"};

    struct Bar {
        game::ItemController* controller = nullptr;
        std::array<platform::Button*, 3> buttons{};
        game::ItemBoom* bomb = nullptr;
        std::vector<game::NightOrDayImageController::ObjectNightDay> themed;
    };

    static float ButtonSide();
    // How far the bar reaches above and below its centre line: the buttons and their badges.
    static float HalfHeight();

    static Bar Build(platform::Scene& scene, game::GameController& driver);
    static void FollowTheme(const Bar& bar, game::NightOrDayImageController& theme);
};

}  // namespace app
