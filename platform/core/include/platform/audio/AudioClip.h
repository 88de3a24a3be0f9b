#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct NativeSound;

// A sound: synthesised 16-bit samples or the bytes of a sound file (WAV, OGG...). It is decoded for the
// sound device the first time it plays, so clips can be made before (or without) a device.
class AudioClip {
public:
    // Interleaved signed 16-bit samples with the given channel count (1 mono, 2 stereo).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<int16_t>& samples, int sampleRate,
                                                  int channels = 1);
    // Null, and one error line, when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(std::string name, std::vector<uint8_t> fileBytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Duration in seconds: known at once for samples, after the first decode for a file (0 before).
    float length() const { return length_; }
    // The clip in the open device's format; null when there is no device or the bytes do not decode. The
    // same object for the clip's whole life (decoded again in it when the device is reopened); what it
    // holds is known only to the sound code.
    NativeSound* Chunk();

private:
    static std::vector<uint8_t> WaveFile(const std::vector<int16_t>& samples, int sampleRate, int channels);
    void FreeChunk();

    std::string name_;
    std::vector<uint8_t> bytes_;  // a complete sound file (samples are wrapped as a WAV file)
    float length_ = 0;
    std::unique_ptr<NativeSound> chunk_;  // made on the first decode
    uint64_t decodedFor_ = 0;  // Audio::generation() the chunk was made for
    bool undecodable_ = false;
};

}  // namespace platform
