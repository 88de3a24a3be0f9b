#pragma once
#include "platform/scene/Component.h"

namespace game {

// Keeps the active children of its object in one row centred on it, `pitch` apart, so that a row of
// buttons of which some are hidden (the popup's second button) still sits in the middle. The row is
// laid out when it becomes active and in every Update, so it follows the children's activation.
class CentredRow : public platform::Component {
public:
    float pitch = 100.0f;

    void Layout();

protected:
    void OnEnable() override { Layout(); }
    void Update() override { Layout(); }
};

}  // namespace game
