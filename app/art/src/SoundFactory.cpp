#include "app/art/SoundFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

using namespace platform;

namespace app {

namespace {

constexpr float kRate = float(SoundFactory::kSampleRate);

// A sound of `seconds` whose sample at time t is voice(t, seconds) in [-1, 1], scaled by `gain`.
std::vector<int16_t> Render(float seconds, float gain, const std::function<float(float, float)>& voice) {
    const int n = int(seconds * kRate);
    std::vector<int16_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float v = std::clamp(voice(static_cast<float>(i) / kRate, seconds) * gain, -1.0f, 1.0f);
        out[size_t(i)] = int16_t(std::lround(v * 32000.0f));
    }
    return out;
}

// Quick attack, exponential decay: the shape of a struck or plucked sound.
float Pluck(float t, float decay) { return std::min(1.0f, t * 400.0f) * std::exp(-t * decay); }

float Sine(float phase) { return std::sin(2.0f * std::numbers::pi_v<float> * phase); }
float Square(float phase) { return Sine(phase) >= 0 ? 1.0f : -1.0f; }

// Deterministic white noise, so every start makes the same clips.
float Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1u << 23) - 1.0f;
}

// A tone whose frequency moves linearly from f0 to f1 over the clip (the phase integrates it).
float Chirp(float t, float length, float f0, float f1) { return Sine(f0 * t + (f1 - f0) * t * t / (2.0f * length)); }

std::vector<int16_t> Click() {
    return Render(0.05f, 0.7f, [](float t, float) { return Square(1400.0f * t) * Pluck(t, 90.0f); });
}

std::vector<int16_t> Put() {
    // A soft wooden knock: a low tone falling in pitch.
    return Render(0.12f, 0.9f, [](float t, float l) { return Chirp(t, l, 320.0f, 160.0f) * Pluck(t, 35.0f); });
}

std::vector<int16_t> SetBlock() {
    // A short rising glide, heard as the board's cells pop up.
    return Render(0.35f, 0.5f, [](float t, float l) {
        return (Chirp(t, l, 300.0f, 900.0f) + 0.3f * Chirp(t, l, 600.0f, 1800.0f)) * Pluck(t, 8.0f);
    });
}

std::vector<int16_t> Eat() {
    // A bright three-note arpeggio: a line is cleared.
    return Render(0.36f, 0.45f, [](float t, float) {
        const float notes[3] = {660.0f, 880.0f, 1320.0f};
        const int k = std::min(2, int(t / 0.12f));
        const float local = t - static_cast<float>(k) * 0.12f;
        return (Sine(notes[k] * t) + 0.4f * Sine(2.0f * notes[k] * t)) * Pluck(local, 14.0f);
    });
}

std::vector<int16_t> ComboLine() {
    // Two chords a fifth apart, shimmering: a larger version of the clear.
    return Render(0.5f, 0.35f, [](float t, float) {
        const float f = t < 0.2f ? 523.0f : 784.0f;
        const float local = t < 0.2f ? t : t - 0.2f;
        return (Sine(f * t) + Sine(1.25f * f * t) + Sine(1.5f * f * t)) / 2.0f * Pluck(local, 7.0f) *
               (1.0f + 0.2f * Sine(9.0f * t));
    });
}

std::vector<int16_t> Boom() {
    // A noise burst through a simple low-pass plus a falling thump.
    uint32_t seed = 12345u;
    float low = 0.0f;
    return Render(0.6f, 0.9f, [&](float t, float l) {
        low += 0.08f * (Noise(seed) - low);
        return (2.5f * low + 0.6f * Chirp(t, l, 120.0f, 40.0f)) * Pluck(t, 6.0f);
    });
}

std::vector<int16_t> Item() {
    // A sparkling upward sweep with a vibrato.
    return Render(0.4f, 0.45f, [](float t, float l) {
        return Chirp(t, l, 800.0f, 2000.0f) * (0.7f + 0.3f * Sine(30.0f * t)) * Pluck(t, 7.0f);
    });
}

std::vector<int16_t> Pieces() {
    // Three quick ticks: a new set of pieces is dealt.
    return Render(0.24f, 0.6f, [](float t, float) {
        const int k = std::min(2, int(t / 0.08f));
        const float local = t - static_cast<float>(k) * 0.08f;
        return Sine((1000.0f + 250.0f * static_cast<float>(k)) * t) * Pluck(local, 60.0f);
    });
}

std::vector<int16_t> GameOver() {
    // A slow falling minor line in a square wave: the end of a game.
    return Render(0.9f, 0.3f, [](float t, float) {
        const float notes[3] = {392.0f, 311.0f, 262.0f};
        const int k = std::min(2, int(t / 0.3f));
        const float local = t - static_cast<float>(k) * 0.3f;
        return Square(notes[k] * t) * Pluck(local, 4.0f);
    });
}

}  // namespace

const std::vector<std::string>& SoundFactory::Names() {
    static const std::vector<std::string> names{"ClickSound", "GameOverSound",  "ItemSound",
                                                "BoomSound",  "ComboLineSound", "SetBlockSound",
                                                "PutSound",   "PiecesSound",    "eatSound"};
    return names;
}

std::vector<int16_t> SoundFactory::Samples(const std::string& name) {
    if (name == "ClickSound") return Click();
    if (name == "GameOverSound") return GameOver();
    if (name == "ItemSound") return Item();
    if (name == "BoomSound") return Boom();
    if (name == "ComboLineSound") return ComboLine();
    if (name == "SetBlockSound") return SetBlock();
    if (name == "PutSound") return Put();
    if (name == "PiecesSound") return Pieces();
    if (name == "eatSound") return Eat();
    return {};
}

std::shared_ptr<AudioClip> SoundFactory::Make(const std::string& name) {
    std::vector<int16_t> samples = Samples(name);
    if (samples.empty()) return nullptr;
    return AudioClip::FromSamples(name, samples, kSampleRate);
}

}  // namespace app
