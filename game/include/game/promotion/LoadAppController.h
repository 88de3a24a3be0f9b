#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"

namespace game {

// Shows `app` in the first frame after the game has run for more than timeToShowAppPromotion seconds
// of game time, and leaves it alone from then on.
class LoadAppController : public platform::Component {
public:
    bool isLoadApp = false;
    float timeToShowAppPromotion = 0.0f;
    platform::WeakRef<platform::SceneObject> app;

protected:
    void Update() override;
};

}  // namespace game
