/*
 * Puts one shared SDL_mixer device behind static calls. Play opens it on demand, and the outcome
 * is remembered, so a failure is neither retried nor logged for each sound until Close resets it.
 * The other channel calls never open the device; they do nothing or return false while it is
 * closed.
 */
#include "platform/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/services/Log.h"

namespace platform {
namespace {

enum class DeviceState { NotTried, Open, Silent };
DeviceState state = DeviceState::NotTried;
uint64_t openCount = 0;

int MixVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

bool Audio::Open() {
    if (state != DeviceState::NotTried) return state == DeviceState::Open;
    // Set before the attempts, so that either early return below leaves the failure recorded.
    state = DeviceState::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("Audio: cannot open the sound device (") + Mix_GetError() + "); the game runs silent");
        // Close shuts the subsystem down only in the Open state, so it has to be undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

int Audio::Play(Mix_Chunk* chunk, float volume, bool loop) {
    if (!chunk || !Open()) return -1;
    // The volume is set before the chunk starts so that not one buffer plays too loud.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;  // every channel busy: the effect is dropped
    Mix_Volume(channel, MixVolume(volume));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Audio::SetChannelVolume(int channel, float volume) {
    if (IsOpen() && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool Audio::IsPlaying(int channel, const Mix_Chunk* chunk) {
    // Channels are reused, and the mixer still reports a channel's last chunk after it ends, so
    // both the playing state and the chunk are checked.
    return IsOpen() && channel >= 0 && chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

void Audio::Stop(int channel) {
    if (IsOpen() && channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace platform
