#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"

namespace game {

// The pause panel: opened by the pause button and when the app goes to the background during play;
// continue, home and replay. Home asks for an interstitial (gated by the ad policy), shows the home panel
// and runs its appearance; the game in progress waits behind it.
class PauseController : public platform::Component {
public:
    platform::WeakRef<platform::SceneObject> PausePanel;
    platform::WeakRef<platform::SceneObject> HomePanel;  // the home panel's object

    void OnbuttonPause();
    void OnButtonContinue();
    void ClickButton();
    void OnButtonContinewUp();
    void OnButtonHome();
    void OnButtonReplay();
    void OnbuttonPlayHome();
    void ActiveObject(platform::SceneObject* gm);
};

}  // namespace game
