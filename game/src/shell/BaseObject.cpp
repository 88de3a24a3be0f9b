#include "game/shell/BaseObject.h"

#include "platform/scene/SceneObject.h"

void BaseObject::DisableObject() { gameObject()->SetActive(false); }
