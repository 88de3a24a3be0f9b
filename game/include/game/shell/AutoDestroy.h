#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// A short-lived object that goes back to its recycler (platform::ObjectRecycler) `LiveTime` seconds of
// game time after each time it is shown, hidden, to be shown again by the recycler's next Take.
class AutoDestroy : public platform::Component {
public:
    float LiveTime = 1.0f;

    // Hands this object to the recycler that made it (an object none made is destroyed).
    void RemoveObj();

protected:
    void OnEnable() override;

private:
    platform::Routine RemoveLater();
};

}  // namespace game
