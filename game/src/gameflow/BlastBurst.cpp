/*
 * Plays a short burst whenever the object is enabled, scaling and fading it together, then
 * switches it off so that it can be enabled again.
 */
#include "game/gameflow/BlastBurst.h"

#include "platform/routine/RoutineWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ColorTween.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

void BlastBurst::OnEnable() { StartRoutine(Burst()); }

Routine BlastBurst::Burst() {
    SceneObject* blast = gameObject();
    Tween::Kill(blast);
    blast->localScale = Vector3(kFromScale, kFromScale, 1.0f);
    Tween::Scale(blast, Vector3(kToScale, kToScale, 1.0f), kSeconds);
    if (Image* image = GetComponent<Image>()) {
        // The previous run faded this image to alpha 0, so a reused object would stay invisible.
        image->color = Color::white;
        ColorTween::Fade(image, 0.0f, kSeconds);
    }
    co_await WaitForSeconds{kSeconds};
    blast->SetActive(false);
}

}  // namespace game
