#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {
class GameController;
class PanelGameOver;
}  // namespace game

namespace app {

// Builds the game-over panel, hidden until the driver's game-over sequence shows it: a dimmed backdrop
// over the whole game, a plate with "Game Over", the counting "Score: N" and the best score
// "H-Score: N", and the buttons (hidden during the count-up) Replay (a new game), Home (a new game
// dealt behind the home panel) and Continue (back to the lost board). The panel is the driver's
// GameOverPanel; build it last but for the dialogs that go over it.
class GameOverPanelBuilder {
public:
    struct Panel {
        game::PanelGameOver* panel = nullptr;
        platform::SceneObject* plate = nullptr;
        platform::Button* replay = nullptr;
        platform::Button* home = nullptr;
        platform::Button* resume = nullptr;  // Continue
    };

    static Panel Build(platform::Scene& scene, game::GameController& driver);
};

}  // namespace app
