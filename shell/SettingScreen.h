#pragma once
#include "FixedObject.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// Shrinks the title and the dialog panels on narrow canvases, where they would not fit at full size.
class SettingScreen : public platform::Component {
public:
    platform::Ref<platform::SceneObject> NameGame;
    platform::Ref<platform::SceneObject> PnButtonHome;
    platform::Ref<platform::SceneObject> PnPause;
    platform::Ref<platform::SceneObject> PnGameOver;
    platform::Ref<FixedObject> fixedObj;

    void SettingScreneSmall();

protected:
    void Awake() override;
};
