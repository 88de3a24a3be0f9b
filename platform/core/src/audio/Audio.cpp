#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/NativeAudio.h"
#include "platform/services/Log.h"
#include "platform/services/StderrHold.h"

namespace platform {
namespace {

enum class DeviceState { NotTried, Open, Silent };
DeviceState state = DeviceState::NotTried;
uint64_t openCount = 0;

int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Starts SDL's audio and the mixer on the sound device; false, with the reason, when there is none.
// A sound library that finds no device prints its own lines first (ALSA's: a dozen "ALSA lib ..."
// about its configuration): those are dropped, the caller's one line says it. Shown when it works.
bool StartDevice(std::string& why) {
    StderrHold held;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound device (") + SDL_GetError() + ")";
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("cannot open the sound device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    held.Show();
    return true;
}

}  // namespace

bool Audio::Open() {
    if (state != DeviceState::NotTried) return state == DeviceState::Open;
    state = DeviceState::Silent;
    std::string why;
    if (!StartDevice(why)) {
        Log::Error("Audio: " + why + "; the game runs silent");
        return false;
    }
    Mix_AllocateChannels(kChannels);
    state = DeviceState::Open;
    ++openCount;
    return true;
}

bool Audio::IsOpen() { return state == DeviceState::Open; }

void Audio::Close() {
    if (state == DeviceState::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = DeviceState::NotTried;
}

uint64_t Audio::generation() { return openCount; }

int Audio::Play(NativeSound* sound, float volume, bool loop) {
    if (!sound || !sound->chunk || !Open()) return -1;
    // The volume is set before the chunk starts so that not one buffer plays too loud.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;  // every channel busy: the effect is dropped
    Mix_Volume(channel, MixVolume(volume));
    return Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0);
}

void Audio::SetChannelVolume(int channel, float volume) {
    if (IsOpen() && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool Audio::IsPlaying(int channel, const NativeSound* sound) {
    return IsOpen() && channel >= 0 && sound && sound->chunk && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == sound->chunk;
}

void Audio::Stop(int channel) {
    if (IsOpen() && channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace platform
