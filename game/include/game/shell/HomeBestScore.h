#pragma once
#include "platform/scene/Component.h"

namespace game {

// The best score under the title of the home panel, on the text it fills: read from the saved game
// ("BestScore", as the score keeping reads it) each time the panel shows, so it includes the game just
// lost.
class HomeBestScore : public platform::Component {
protected:
    void OnEnable() override;
};

}  // namespace game
