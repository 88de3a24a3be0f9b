/*
 * Turns its object about the y axis at a steady rate, whatever the frame rate, from its starting
 * angles.
 */
#include "game/shell/Rotate.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace game {

void Rotate::Start() { angle = gameObject()->localEulerAngles; }

void Rotate::Update() {
    angle.y += Time::deltaTime * kDegreesPerSecond;
    gameObject()->localEulerAngles = angle;
}

}  // namespace game
