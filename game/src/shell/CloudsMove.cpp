/*
 * Takes kStep off x each fixed step and, once x falls below -maxX, jumps to maxX; the limit is
 * half the parent's width plus kMargin.
 */
#include "game/shell/CloudsMove.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectSize.h"

using namespace platform;

namespace game {

void CloudsMove::Start() {
    const SceneObject* parent = gameObject()->parent();
    maxX = (parent != nullptr ? RectSize::Of(*parent).x : 0.0f) * 0.5f + kMargin;
}

void CloudsMove::FixedUpdate() {
    Vector3 position = gameObject()->position();
    position.x -= kStep;
    position.z = 0.0f;
    if (position.x < -maxX) position.x = maxX;
    gameObject()->SetPosition(position);
}

}  // namespace game
