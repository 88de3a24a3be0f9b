#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace app {

// Synthesises the game's short sound effects at start-up, each with its own character, so that a
// player can tell a placed piece from a cleared line by ear.
class SoundFactory {
public:
    static constexpr int kSampleRate = 22050;

    // The names of the clips, as the sound controller's fields call them.
    static const std::vector<std::string>& Names();
    // The clip of that name; null for an unknown name.
    static std::shared_ptr<platform::AudioClip> Make(const std::string& name);
    // The samples of that clip (empty for an unknown name).
    static std::vector<int16_t> Samples(const std::string& name);
};

}  // namespace app
