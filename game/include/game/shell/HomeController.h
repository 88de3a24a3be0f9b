#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/AnimationPlayer.h"

namespace game {

// The home panel over the board: the title, Play and three small buttons that pop in when the panel is
// shown, Play pulsing until the player touches it. Play hides the panel and starts or resumes the game
// (the driver's StartPlayGame), and the board plays its entrance.
// The panel's own audio source follows the sound switch ("Sound" 1 is off, anything else on).
//
// Appearance (StartHome): 0.8 s, the buttons grow to 1.2 over 0.15 s, settle to 1 over 0.05 s; 9 s
// later Play starts pulsing (ButtonPlayhome: twice 1.1 and back, 0.3 s each way, then 5 s of rest),
// so the first pulse comes about 10 s after the panel shows, then two every 6.2 s. Hiding the panel
// stops both routines.
class HomeController : public platform::Component {
public:
    platform::WeakRef<platform::SceneObject> btPlay;
    platform::WeakRef<platform::SceneObject> btRank;
    platform::WeakRef<platform::SceneObject> btRate;
    platform::WeakRef<platform::SceneObject> btSetting;
    platform::WeakRef<platform::AnimationPlayer> NameAnimator;  // may be absent
    platform::WeakRef<platform::SceneObject> AppPromoteIngame;  // may be absent

    static constexpr const char* kTitleClip = "SettingStartAni";
    // The appearance's steps: the wait, the growth to 1.2 and the settling back to 1; by kAppearSeconds
    // after the panel shows, its buttons are at full size.
    static constexpr float kAppearWait = 0.8f, kAppearGrow = 0.15f, kAppearSettle = 0.05f;
    static constexpr float kAppearSeconds = kAppearWait + kAppearGrow + kAppearSettle;

    void PlayHome();
    void StartHome();  // the appearance, run by the panel itself, also when the pause dialog brings it back
    void ClickPlayBt();
    void OnUpButtonPlay();
    void OnbuttonPlayHome();
    void ONbuttonSetSound();

protected:
    void Start() override;
    void OnDisable() override;  // the panel is hidden

private:
    platform::Routine Appearance();
    platform::Routine ButtonPlayhome();
    platform::Routine PlayAfterPress();
    void ScaleButtons(float to, float seconds);
    void SetMuted(bool muted);

    bool loopBtPlay = false;  // Play may keep pulsing
    platform::WeakRef<platform::AudioSource> audio_;
};

}  // namespace game
