#pragma once
#include "platform/scene/Component.h"

namespace game {

// A cloud drifting left across its parent's rectangle, 0.1 world units every fixed step; once it is
// more than 300 units past the parent's left edge it comes back 300 units beyond the right edge, at the
// same height, so that it never pops into sight.
class CloudsMove : public platform::Component {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kMargin = 300.0f;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float maxX = 0.0f;
};

}  // namespace game
