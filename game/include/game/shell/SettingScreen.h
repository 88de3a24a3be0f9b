#pragma once
#include "game/shell/FixedObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"

namespace game {

// Shrinks the title and the dialog panels on narrow canvases, where they would not fit at full size.
class SettingScreen : public platform::Component {
public:
    platform::WeakRef<platform::SceneObject> NameGame;
    platform::WeakRef<platform::SceneObject> PnButtonHome;
    platform::WeakRef<platform::SceneObject> PnPause;
    platform::WeakRef<platform::SceneObject> PnGameOver;
    platform::WeakRef<FixedObject> fixedObj;

    void SettingScreneSmall();

protected:
    void Awake() override;
};

}  // namespace game
