/*
 * Switches off the scene object that the component sits on.
 */
#include "game/shell/BaseObject.h"

#include "platform/scene/SceneObject.h"

namespace game {

void BaseObject::DisableObject() { gameObject()->SetActive(false); }

}  // namespace game
