/*
 * Plays the game's sound effects through one AudioSource, drives the sound switch and its two
 * button pictures, and opens a few outside pages. Every effect passes through PlayOnce, which asks
 * SoundOn each time, so no separate flag has to be kept in step with the stored preference.
 */
#include "game/shell/SoundController.h"

#include "platform/prefs/Prefs.h"
#include "platform/services/Application.h"

using namespace platform;

namespace game {

// The switch stores 1 for "off"; anything else, a missing value included, is "on".
bool SoundController::SoundOn() { return Prefs::GetInt("Sound", 0) != 1; }

void SoundController::Start() {
    // The first controller to start is kept: a later one does not replace it while the reference
    // is set.
    if (!SoundControlerIns) SoundControlerIns = this;
    AudioSourceIns = GetComponent<AudioSource>();
    initbtSOund();
}

void SoundController::ShowPicture(const Sprite& picture) {
    if (BtImSound) BtImSound->sprite = picture;
    if (BtSound2) BtSound2->sprite = picture;
}

void SoundController::initbtSOund() { ShowPicture(SoundOn() ? OnSp : OffSp); }

// Drops the effect when sound is off, the clip is unset or the source is gone. Only new effects
// are held back: nothing here halts one that is already sounding.
void SoundController::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (!SoundOn() || !clip) return;
    if (AudioSource* source = AudioSourceIns.get()) source->PlayOneShot(clip);
}

void SoundController::PlayEatSound() { PlayOnce(eatSound); }
void SoundController::PlayClickSound() { PlayOnce(ClickSound); }
void SoundController::playGameOverSound() { PlayOnce(GameOverSound); }
void SoundController::PlayItemSound() { PlayOnce(ItemSound); }
void SoundController::PlayBoomSound() { PlayOnce(BoomSound); }
void SoundController::PlaySetBlockSound() { PlayOnce(SetBlockSound); }
void SoundController::PlayPutSound() { PlayOnce(PutSound); }
void SoundController::PlayPiecesSound() { PlayOnce(PiecesSound); }

void SoundController::OnButtonSound() {
    if (SoundOn()) {
        Prefs::SetInt(SoundPlay, 1);
        ShowPicture(OffSp);
    } else {
        ShowPicture(OnSp);
        Prefs::SetInt(SoundPlay, 0);
    }
    PlayClickSound();  // heard only when the switch has just turned sound on
}

void SoundController::PP() {
    PlayClickSound();
    Application::OpenURL(Prefs::GetString(kPrivacyUrlKey, kDefaultPrivacyUrl));
}

void SoundController::Rating() {
    PlayClickSound();
    // The market scheme is handled by the store app on Android, which finds the page by the
    // application's identifier.
    Application::OpenURL(std::string("market://details?id=") + Application::identifier);
}

void SoundController::MoreGame() { Application::OpenURL(Prefs::GetString(kDeveloperUrlKey, kDefaultDeveloperUrl)); }

}  // namespace game
