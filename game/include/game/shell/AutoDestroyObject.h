#pragma once
#include "platform/scene/Component.h"

namespace game {

// A spawned object that goes back to its spawn pool (platform::SpawnPool) once `DelTime` seconds of game
// time have passed since it was shown, or as soon as it is hidden, whichever comes first: hidden early
// (with its panel, say) it is still despawned, and never twice.
class AutoDestroyObject : public platform::Component {
public:
    float DelTime = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandOver();

    float _temp_del = 0.0f;
    bool isDestroy = false;
};

}  // namespace game
