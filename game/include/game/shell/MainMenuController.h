#pragma once
#include "platform/scene/Component.h"

namespace game {

// Switches to either of the two game scenes, one per board size, by name (synchronously).
class MainMenuController : public platform::Component {
public:
    static constexpr const char* kQuellixGame = "QuellixGame";
    static constexpr const char* kBrixoGame = "BrixoGame";

    void LoadQuellixGame();
    void LoadBrixoGame();
};

}  // namespace game
