/*
 * Keeps a sound as the bytes of its file and decodes them only when Chunk() is called, since the
 * decoded form depends on the open device. Samples made in code are wrapped into a WAV file in
 * memory, so they take the same decoding path as loaded files. The decoded chunk is reused until
 * the device is opened again.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/audio/NativeAudio.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in 4 bytes becomes 44 AC 00
// 00.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Byte by byte: GCC 12 misreads a range insert of the four characters as an overflow in release builds.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<uint8_t> fileBytes)
    : name_(std::move(name)), bytes_(std::move(fileBytes)) {}

AudioClip::~AudioClip() { FreeChunk(); }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<int16_t>& samples, int sampleRate,
                                                  int channels) {
    if (sampleRate <= 0) sampleRate = 44100;
    if (channels != 2) channels = 1;
    auto clip = std::make_shared<AudioClip>(std::move(name), WaveFile(samples, sampleRate, channels));
    const size_t frames = samples.size() / size_t(channels);
    clip->length_ = float(frames) / float(sampleRate);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio: cannot read the sound file " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<AudioClip>(path, std::move(bytes));
}

// A canonical 44-byte-header PCM WAV file: SDL_mixer then converts it to the device's format itself.
std::vector<uint8_t> AudioClip::WaveFile(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows the tag and this field, so 44 - 8 bytes of header plus the data: 100
    // samples are 200 data bytes and give 236.
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, uint32_t(channels), 2);
    PutLe(out, uint32_t(sampleRate), 4);
    PutLe(out, uint32_t(sampleRate * channels * 2), 4);
    PutLe(out, uint32_t(channels * 2), 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (int16_t s : samples) PutLe(out, uint16_t(s), 2);
    return out;
}

NativeSound* AudioClip::Chunk() {
    if (undecodable_ || !Audio::Open()) return nullptr;
    // A chunk decoded for an earlier opening of the device fails the generation test and is
    // replaced below.
    if (chunk_ && chunk_->chunk && decodedFor_ == Audio::generation()) return chunk_.get();
    FreeChunk();
    if (!chunk_) chunk_ = std::make_unique<NativeSound>();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
    if (!chunk) {
        Log::Error("Audio: cannot decode the sound " + name_ + ": " + Mix_GetError());
        // Stops the same bytes being decoded and logged again at every play. A device that would
        // not open leaves the flag alone, so a later call can still succeed.
        undecodable_ = true;
        return nullptr;
    }
    decodedFor_ = Audio::generation();
    if (length_ == 0) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const int frameBytes = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
        if (frequency > 0 && frameBytes > 0) {
            // alen counts bytes in the device's format, not the file's: 176400 bytes of 16-bit
            // stereo are 44100 frames, 1 second at 44100 Hz.
            const uint32_t frames = chunk->alen / uint32_t(frameBytes);
            length_ = float(frames) / float(frequency);
        }
    }
    chunk_->chunk = chunk;
    return chunk_.get();
}

// Keeps the NativeSound and only nulls its chunk, so a pointer returned by Chunk() stays valid
// while the clip lives.
void AudioClip::FreeChunk() {
    if (!chunk_ || !chunk_->chunk) return;
    Mix_FreeChunk(chunk_->chunk);
    chunk_->chunk = nullptr;
}

}  // namespace platform
