#include "game/shell/HomeController.h"

#include "game/config/DataManager.h"
#include "game/gameflow/GameController.h"
#include "game/playfield/SquareController.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace game {

namespace {
constexpr const char* kSoundKey = "Sound";
constexpr float kPulseStep = 0.3f;

bool SoundOff() { return Prefs::GetInt(kSoundKey, 0) == 1; }

void ScaleTo(const WeakRef<SceneObject>& button, float to, float seconds) {
    if (SceneObject* object = button.get()) Tween::Scale(object, to, seconds);
}
}  // namespace

void HomeController::Start() {
    for (const WeakRef<SceneObject>* button : {&btPlay, &btRank, &btRate, &btSetting})
        if (SceneObject* object = button->get()) object->localScale = Vector3(0.0f, 0.0f, 0.0f);
    if (AnimationPlayer* title = NameAnimator.get()) title->Play(kTitleClip);
    StartHome();
    audio_ = GetComponent<AudioSource>();
    SetMuted(SoundOff());
}

void HomeController::OnDisable() {
    SceneObject* promote = AppPromoteIngame.get();
    if (promote != nullptr && DataManager::ShowCrossIngame() == 1) promote->SetActive(true);
}

void HomeController::PlayHome() { StartHome(); }

void HomeController::StartHome() { StartRoutine(Appearance()); }

void HomeController::ScaleButtons(float to, float seconds) {
    for (const WeakRef<SceneObject>* button : {&btPlay, &btRank, &btRate, &btSetting}) ScaleTo(*button, to, seconds);
}

// Runs on the panel, like the pulse it starts: hiding the panel stops both, so that a panel shown again
// has only the appearance of its latest showing.
Routine HomeController::Appearance() {
    Log::Info("Log Open Home Scene");
    co_await WaitForSeconds{kAppearWait};
    ScaleButtons(1.2f, kAppearGrow);
    co_await WaitForSeconds{kAppearGrow};
    ScaleButtons(1.0f, kAppearSettle);
    loopBtPlay = true;
    co_await WaitForSeconds{9.0f};
    if (loopBtPlay) StartRoutine(ButtonPlayhome());
}

// Each step asks again whether the player has touched Play meanwhile; the rest between two rounds of
// pulses is the same as running the routine anew.
Routine HomeController::ButtonPlayhome() {
    while (true) {
        for (int pulse = 0; pulse < 2; ++pulse) {
            if (loopBtPlay) {
                ScaleTo(btPlay, 1.1f, kPulseStep);
                co_await WaitForSeconds{kPulseStep};
            }
            if (loopBtPlay) {
                ScaleTo(btPlay, 1.0f, kPulseStep);
                co_await WaitForSeconds{kPulseStep};
            }
        }
        if (!loopBtPlay) co_return;
        co_await WaitForSeconds{5.0f};
    }
}

// A pulse under way is stopped too: it would pull the pressed button back once the press tween ends.
void HomeController::ClickPlayBt() {
    loopBtPlay = false;
    if (SceneObject* play = btPlay.get()) Tween::Kill(play);
    ScaleTo(btPlay, 0.8f, 0.003f);
}

void HomeController::OnUpButtonPlay() {
    ScaleTo(btPlay, 1.0f, 0.002f);
    OnbuttonPlayHome();
}

void HomeController::OnbuttonPlayHome() { StartRoutine(PlayAfterPress()); }

// Hiding the panel stops its routines, this one included once it next waits: the rest of this step
// still runs.
Routine HomeController::PlayAfterPress() {
    co_await WaitForSeconds{0.002f};
    gameObject()->SetActive(false);
    if (GameController* game = GameController::GameControllerIns.get()) game->StartPlayGame();
    if (SquareController* board = SquareController::SquareControllerIns.get()) {
        board->InitScale();
        board->StartInitAniSquare();
    }
}

void HomeController::ONbuttonSetSound() {
    const bool off = SoundOff();
    SetMuted(!off);
    Prefs::SetInt(kSoundKey, off ? 0 : 1);
}

void HomeController::SetMuted(bool muted) {
    if (AudioSource* source = audio_.get()) source->mute = muted;
}

}  // namespace game
