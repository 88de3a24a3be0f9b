/*
 * Plays clips on mixer channels and keeps a list of the voices it started. Play() replaces the
 * main voice, while PlayOneShot() adds voices that sound alongside it. A voice counts as playing
 * only while its channel still holds its chunk, because the mixer gives finished channels to other
 * sounds. SyncChannels() carries later volume and mute changes to the voices still sounding.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace platform {

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    auto& voices = state_->voices;
    // Only the main voice is cut; one-shots ring on. The check keeps a reused channel, now playing
    // another sound, from being stopped.
    for (const Voice& v : voices)
        if (v.main && Audio::IsPlaying(v.channel, v.chunk)) Audio::Stop(v.channel);
    std::erase_if(voices, [](const Voice& v) { return v.main; });
    StartChannel(clip, 1.0f, true, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (oneShot && isActiveAndEnabled()) StartChannel(oneShot, volumeScale, false, false);
}

void AudioSource::StartChannel(const std::shared_ptr<AudioClip>& sound, float scale, bool main, bool looping) {
    NativeSound* chunk = sound->Chunk();
    if (!chunk) return;
    auto& voices = state_->voices;
    // Finished voices leave the list first, so it stays as short as what is sounding.
    std::erase_if(voices, [](const Voice& v) { return !Audio::IsPlaying(v.channel, v.chunk); });
    const int channel = Audio::Play(chunk, EffectiveVolume(scale), looping);
    // The voice holds the clip too, as destroying a clip frees the chunk being played. With no
    // free channel nothing is recorded.
    if (channel >= 0) voices.push_back({channel, chunk, sound, scale, main});
    state_->appliedVolume = volume;
    state_->appliedMute = mute;
}

void AudioSource::Stop() {
    for (const Voice& v : state_->voices)
        if (Audio::IsPlaying(v.channel, v.chunk)) Audio::Stop(v.channel);
    state_->voices.clear();
}

bool AudioSource::isPlaying() const {
    return std::any_of(state_->voices.begin(), state_->voices.end(),
                       [](const Voice& v) { return Audio::IsPlaying(v.channel, v.chunk); });
}

void AudioSource::SyncChannels() {
    if (state_->voices.empty()) return;
    // Finished sounds let go of their clips.
    std::erase_if(state_->voices, [](const Voice& v) { return !Audio::IsPlaying(v.channel, v.chunk); });
    // Channels are touched only when a setting differs from the one last applied.
    if (state_->appliedVolume == volume && state_->appliedMute == mute) return;
    for (const Voice& v : state_->voices)
        if (Audio::IsPlaying(v.channel, v.chunk)) Audio::SetChannelVolume(v.channel, EffectiveVolume(v.scale));
    state_->appliedVolume = volume;
    state_->appliedMute = mute;
}

}  // namespace platform
