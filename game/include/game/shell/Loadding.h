#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Slider.h"

namespace game {

// The loading screen: loads a scene in the background and shows how far the load has got. It loads
// the game scene (build index 1) as soon as it starts, once the promotion catalogue is in place.
class Loadding : public platform::Component {
public:
    static constexpr int kGameScene = 1;

    platform::WeakRef<platform::Slider> slide;  // load progress, 0 to 1

    void loadGame(int sceneIndex);

    // Where the slider stands for a load progress: a load is prepared up to 0.9 and only then switches
    // scenes, so 0.9 already reads as full.
    static float SlideValue(float progress);

protected:
    void Start() override;

private:
    platform::Routine LoadAsynchronously(int sceneIndex);
};

}  // namespace game
