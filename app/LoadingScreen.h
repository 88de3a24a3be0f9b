#pragma once
#include "platform/scene/Component.h"
#include "platform/routine/Routine.h"

// The loading screen's own behaviour: shows itself for a moment, then opens the game scene.
class LoadingScreen : public platform::Component {
public:
    float showSeconds = 0.4f;
    int nextScene = 1;

protected:
    void Start() override;

private:
    platform::Routine OpenGame();
};
