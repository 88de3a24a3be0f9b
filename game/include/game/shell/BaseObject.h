#pragma once
#include "platform/scene/Component.h"

// The common base of the small helpers that can put their own object away.
class BaseObject : public platform::Component {
public:
    // Hides this component's object.
    void DisableObject();
};
