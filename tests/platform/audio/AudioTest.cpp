/*
 * Checks AudioSource playback through SDL, once with the dummy driver and once with a driver that
 * cannot be opened. Clips are synthesised in memory, so no sound files are needed. The audio
 * device and the driver hint outlive a single test, which is why TearDown closes the one and puts
 * back the other.
 */
#include <cmath>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/LogCapture.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

// A 440 Hz beep, as the game synthesises its effects.
std::shared_ptr<AudioClip> Beep(float seconds, int rate = 22050) {
    // The count is cut to a whole number: 0.5 seconds at 22050 gives 11025 samples.
    std::vector<int16_t> samples(size_t(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(8000 * std::sin(2 * 3.14159265 * 440 * double(i) / rate));
    return AudioClip::FromSamples("beep", samples, rate);
}

class BackendAudioTest : public UiFixture {
protected:
    void TearDown() override {
        UiFixture::TearDown();
        Audio::Close();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
};

TEST_F(BackendAudioTest, ClipsFromSamplesPlayOnTheDummyDevice) {
    auto clip = Beep(0.5f);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    AudioSource* source = SceneObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    ASSERT_TRUE(Audio::IsOpen());
    EXPECT_TRUE(source->isPlaying());
    source->mute = true;  // muted sounds go on playing, silently
    backend->AdvanceFrame();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // The source was just stopped, so isPlaying can be true here only because of the one-shot.
    source->PlayOneShot(Beep(0.2f));
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);  // a hidden object's sounds stop
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(BackendAudioTest, WithoutADeviceTheGameRunsSilentAfterOneErrorLine) {
    // The driver hint matters only when a device is opened, so one left open would hide the
    // failure.
    Audio::Close();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    LogCapture log;
    AudioSource* source = SceneObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = Beep(0.1f);
    // Six play calls over three frames all meet the missing device, yet the error may be logged
    // only once.
    for (int i = 0; i < 3; ++i) {
        source->Play();
        source->PlayOneShot(source->clip);
        backend->AdvanceFrame();
    }
    EXPECT_FALSE(Audio::IsOpen());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "runs silent"), 1);
}

}  // namespace
}  // namespace platform::test
