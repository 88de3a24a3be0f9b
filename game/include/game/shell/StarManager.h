#pragma once
#include <cstdint>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"

namespace game {

class StartController;

// Twinkles the backdrop's stars: every 4 seconds of game time one to four of them, the first ones of
// `StarList`, each at a random size and after a random short delay.
class StarManager : public platform::Component {
public:
    static constexpr float kPeriod = 4.0f;
    static constexpr int kMostAtOnce = 4;

    std::vector<platform::WeakRef<StartController>> StarList;  // at least kMostAtOnce, filled by the scene

protected:
    void Start() override;

private:
    platform::Routine StarLight();
    void LightSome();

    int32_t NumberStar = 0;
};

}  // namespace game
