#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {
class GameController;
class PauseController;
}  // namespace game

namespace app {

// Builds the pause: its controller with the pause button at the top left of the game screen, and the
// pause panel (hidden): a dimmed backdrop, a plate with "Paused" and the buttons Continue, Replay (a
// new game) and Home. Build the button with the game screen, below the game-over blocker, and the panel
// above it; the controller is the driver's PausePanel.
class PausePanelBuilder {
public:
    struct Pause {
        game::PauseController* controller = nullptr;
        platform::Button* pauseButton = nullptr;
    };
    struct Panel {
        platform::SceneObject* panel = nullptr;
        platform::SceneObject* plate = nullptr;
        platform::Button* resume = nullptr;  // Continue
        platform::Button* replay = nullptr;
        platform::Button* home = nullptr;
    };

    static constexpr float kButtonSide = 72.0f;

    static Pause BuildButton(platform::Scene& scene, game::GameController& driver);
    static Panel BuildPanel(platform::Scene& scene, game::PauseController& controller);
};

}  // namespace app
