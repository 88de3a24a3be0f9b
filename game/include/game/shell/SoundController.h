#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Image.h"

namespace game {

// Plays the game's short sound effects behind the sound switch, and opens the settings' outbound links.
class SoundController : public platform::Component {
public:
    std::shared_ptr<platform::AudioClip> ClickSound;
    std::shared_ptr<platform::AudioClip> GameOverSound;
    std::shared_ptr<platform::AudioClip> ItemSound;
    std::shared_ptr<platform::AudioClip> BoomSound;
    std::shared_ptr<platform::AudioClip> ComboLineSound;  // kept for line combinations; nothing plays it yet
    std::shared_ptr<platform::AudioClip> SetBlockSound;
    std::shared_ptr<platform::AudioClip> PutSound;
    std::shared_ptr<platform::AudioClip> PiecesSound;
    std::shared_ptr<platform::AudioClip> eatSound;

    inline static platform::WeakRef<SoundController> SoundControlerIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{SoundControlerIns};

    platform::Sprite OnSp;
    platform::Sprite OffSp;
    platform::WeakRef<platform::Image> BtImSound;
    platform::WeakRef<platform::Image> BtSound2;

    // The settings holding the link targets, and their defaults.
    static constexpr const char* kPrivacyUrlKey = "privacy_policy_url";
    static constexpr const char* kDeveloperUrlKey = "developer_page_url";
    static constexpr const char* kDefaultPrivacyUrl = "https://quellix.example/privacy.html";
    static constexpr const char* kDefaultDeveloperUrl = "https://quellix.example/store/apps/developer?id=QuellixStudio";

    static bool SoundOn();  // read afresh on every call: a switch takes effect at once

    void initbtSOund();
    void PlayEatSound();
    void PlayClickSound();
    void playGameOverSound();
    void PlayItemSound();
    void PlayBoomSound();
    void PlaySetBlockSound();
    void PlayPutSound();
    void PlayPiecesSound();
    void OnButtonSound();
    void PP();
    void Rating();
    void MoreGame();

protected:
    void Start() override;

private:
    void PlayOnce(const std::shared_ptr<platform::AudioClip>& clip);
    void ShowPicture(const platform::Sprite& picture);

    platform::WeakRef<platform::AudioSource> AudioSourceIns;
    std::string SoundPlay = "Sound";
};

}  // namespace game
