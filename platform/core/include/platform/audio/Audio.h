#pragma once
#include <cstdint>

namespace platform {

struct NativeSound;

// The sound device, opened once on first use. When there is no device the game runs
// silent: one error line, and every later play is skipped.
class Audio {
public:
    static bool Open();  // true when the device is open (now or before)
    static bool IsOpen();
    static void Close();  // at exit; a later Open tries again
    // Changes whenever the device is (re)opened: clips decoded for an older device decode again.
    static uint64_t generation();

    // Plays a decoded sound (AudioClip::Chunk) on a free channel at volume 0..1; returns the channel, or -1
    // when nothing plays.
    static int Play(NativeSound* sound, float volume, bool loop);
    static void SetChannelVolume(int channel, float volume);
    static bool IsPlaying(int channel, const NativeSound* sound);  // that sound is still on that channel
    static void Stop(int channel);

    static constexpr int kChannels = 32;
};

}  // namespace platform
