/*
 * On waking, scales four objects down to 0.8 when the canvas is narrower than 700 units.
 */
#include "game/shell/SettingScreen.h"

#include "platform/ui/Canvas.h"

using namespace platform;

namespace game {

namespace {
constexpr float kNarrowCanvas = 700.0f;
constexpr float kSmallScale = 0.8f;

// Sets the scale outright instead of multiplying it, so a repeated call changes nothing; an object
// that is gone is skipped.
void Shrink(const WeakRef<SceneObject>& object) {
    if (SceneObject* o = object.get()) o->localScale = Vector3(kSmallScale, kSmallScale, kSmallScale);
}
}  // namespace

void SettingScreen::Awake() {
    if (Canvas::width() < kNarrowCanvas) SettingScreneSmall();
}

void SettingScreen::SettingScreneSmall() {
    Shrink(NameGame);
    Shrink(PnPause);
    Shrink(PnButtonHome);
    Shrink(PnGameOver);
}

}  // namespace game
