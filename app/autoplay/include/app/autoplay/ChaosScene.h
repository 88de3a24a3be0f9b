#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Position.h"
#include "platform/math/Vector2.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {
class GameController;
class HomeController;
class PieceController;
}  // namespace game

namespace app {

// What the chaos player and its checks read of the live game scene, as a player would find it.
namespace ChaosScene {

bool Shows(const platform::SceneObject* o);
// The object's name with those of its parents, from the root down ("GameOverPanel/Buttons/Replay").
std::string PathOf(const platform::SceneObject* o);

// Every button of the loaded scenes that is active now, in the order of the scene tree, whether or not
// something covers it or it is still popping in or fading out; but not the quit question's Yes, which
// ends the app and so the run.
std::vector<platform::Button*> Controls();
// The button that the topmost graphic taking hits at `at` belongs to, if any.
platform::Button* ButtonAt(platform::Vector2 at);

// The full-screen ad of the stand-ins while it shows, else null.
platform::SceneObject* AdShown();

// The panels that each claim the player's whole attention while they show.
struct Panel {
    const char* name;
    platform::SceneObject* object;
};
std::vector<Panel> ModalPanels();
// The home panel's controller, shown or not.
game::HomeController* Home();
platform::SceneObject* PanelNamed(std::string_view name);  // of ModalPanels, when it shows

// The quit question's panel (with Yes and No), up or not: its buttons take presses from the first
// frame of its pop-in.
platform::SceneObject* QuitPanel();
// The quit question when it is up: active and popped in.
platform::SceneObject* QuitQuestion();

// A piece of the tray that is active and rests in its slot at its tray size (not dragged, not rising).
bool AtRest(const game::PieceController& piece);
// Whether the engine board has a place for `piece` at box position `at`.
bool Fits(const game::GameController& game, char16_t piece, GameBrixoCore::Position at);
// Every box position where `piece` fits on the engine board.
std::vector<GameBrixoCore::Position> Places(const game::GameController& game, char16_t piece);
// The game is lost: at least one piece shows in the tray and none of them fits anywhere.
bool Lost(const game::GameController& game);
// The button under `from` whose label reads `label`.
platform::Button* ButtonLabelled(platform::SceneObject* from, std::string_view label);

}  // namespace ChaosScene

}  // namespace app
