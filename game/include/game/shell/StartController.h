#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// One twinkling star of the backdrop: on each Light it jumps to a random place in the upper half of the
// screen, waits a moment, swells to its size and fades out by shrinking to nothing. Between twinkles it
// stays at scale 0, so it is not seen (and costs no drawing).
class StartController : public platform::Component {
public:
    static constexpr int kEdgeX = 100;  // kept clear at the left and right edges
    static constexpr int kEdgeY = 10;  // at the top
    static constexpr float kGrowSeconds = 0.6f;
    static constexpr float kShrinkSeconds = 0.4f;

    // The screen is the game canvas, in its units.
    StartController();

    // Runs Star(size, time) on this star.
    void Light(float size, float time);
    platform::Routine Star(float size, float timeStart);

private:
    float maxX = 0.0f;
    float maxY = 0.0f;
};

}  // namespace game
