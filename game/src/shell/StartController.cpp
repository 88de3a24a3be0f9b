/*
 * Runs one star's appearance: it is placed at random, waits, grows to its size and shrinks to
 * nothing. Light only starts the routine and returns; the steps follow over later frames.
 */
#include "game/shell/StartController.h"

#include "platform/routine/RoutineWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace game {

// The stars keep to whole pixels: half the canvas, rounded down, less the edges.
StartController::StartController() {
    // A width of 1081 gives 540 here, the fraction being dropped, before the edge is taken off.
    const int halfWidth = static_cast<int>(Canvas::width()) / 2;
    const int halfHeight = static_cast<int>(Canvas::height()) / 2;
    maxX = static_cast<float>(halfWidth - kEdgeX);
    maxY = static_cast<float>(halfHeight - kEdgeY);
}

void StartController::Light(float size, float time) { StartRoutine(Star(size, time)); }

Routine StartController::Star(float size, float timeStart) {
    const float x = Random::Range(-maxX, maxX);
    const float y = Random::Range(0.0f, maxY);
    gameObject()->SetPosition(Vector3(x, y, 0.0f));
    co_await WaitForSeconds{timeStart};
    Tween::Scale(gameObject(), size, kGrowSeconds);
    // Lasts as long as the growing, so the shrinking starts from the full size.
    co_await WaitForSeconds{kGrowSeconds};
    Tween::Scale(gameObject(), 0.0f, kShrinkSeconds);
}

}  // namespace game
