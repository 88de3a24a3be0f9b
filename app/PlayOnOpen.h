#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

// Starts play when the game scene opens, as Play on the home panel does (the driver's StartPlayGame),
// one frame after the scene's first: by then the driver, the score keeper and the board have started.
// The scene holds it while it has no home panel to press Play on.
class PlayOnOpen : public platform::Component {
protected:
    void Start() override;

private:
    platform::Routine PlayNextFrame();
};
