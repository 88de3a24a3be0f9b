#pragma once
#include "game/shell/BaseObject.h"
#include "platform/routine/Routine.h"

namespace game {

// Hides its object `TimeDisable` seconds of game time after each time it is shown; hiding it earlier
// drops the pending hide with the object's routines.
class AutoDisableObject : public BaseObject {
public:
    float TimeDisable = 1.0f;

protected:
    void OnEnable() override;

private:
    platform::Routine DisableLater();
};

}  // namespace game
