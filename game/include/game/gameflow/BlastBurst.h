#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// The bomb's blast: each time its object is shown it bursts once, growing from half size to beyond its
// full size while it fades out, and then hides its object again, so it never stays on the board.
class BlastBurst : public platform::Component {
public:
    static constexpr float kSeconds = 0.45f;
    static constexpr float kFromScale = 0.5f;
    static constexpr float kToScale = 1.5f;

protected:
    void OnEnable() override;

private:
    platform::Routine Burst();
};

}  // namespace game
