#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace game {

// Spins its object about the vertical axis at 100 degrees a second of game time, from the angles it had
// before its first frame (a flat picture seems to turn like a coin).
class Rotate : public platform::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Vector3 angle;
};

}  // namespace game
