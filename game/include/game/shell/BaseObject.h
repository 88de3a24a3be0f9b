#pragma once
#include "platform/scene/Component.h"

namespace game {

// The common base of the small helpers that can put their own object away.
class BaseObject : public platform::Component {
public:
    // Hides this component's object.
    void DisableObject();
};

}  // namespace game
