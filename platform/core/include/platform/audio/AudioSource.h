#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/NotCopied.h"

namespace platform {

// Plays sound clips from an object. A muted source keeps playing, silently, as a phone's would; volume
// and mute changes reach the sounds already playing at the next frame. Deactivating the object stops
// its sounds. Without a sound device every call is a quiet no-op.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` when the object becomes active

    void Play();  // `clip`, replacing what Play started before
    void Stop();  // everything this source plays
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;  // something this source started is still sounding

protected:
    void OnEnable() override;
    void Update() override { SyncChannels(); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        int channel;
        const NativeSound* chunk;
        std::shared_ptr<AudioClip> sound;  // kept alive while it plays (freeing a chunk halts it)
        float scale;  // the one-shot's volume scale (1 for Play)
        bool main;  // started by Play
    };
    float EffectiveVolume(float scale) const { return mute ? 0.0f : volume * scale; }
    void StartChannel(const std::shared_ptr<AudioClip>& sound, float scale, bool main, bool looping);
    void SyncChannels();

    struct State {
        std::vector<Voice> voices;
        float appliedVolume = -1.0f;
        bool appliedMute = false;
    };
    NotCopied<State> state_;
};

}  // namespace platform
