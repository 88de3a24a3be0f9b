#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// Shows the board when the game scene opens: once the board has built its cells (hidden, at scale
// 0) and restored the saved ones, it starts the board's reveal animation with the set-block sound.
class BoardReveal : public platform::Component {
public:
    static constexpr float kGrowSeconds = 0.3f;
    // From the scene's first frame until every cell is at full size, whichever pattern is drawn
    // (the ring pattern takes the most steps, one per frame).
    static float RevealSeconds(int boardSize) {
        const int frames = (boardSize * boardSize + 3) / 4 + 3;
        return float(frames) / 60.0f + kGrowSeconds;
    }

protected:
    void Start() override;

private:
    platform::Routine RevealWhenBuilt();
};

}  // namespace game
