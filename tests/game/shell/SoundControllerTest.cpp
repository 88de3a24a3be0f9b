/*
 * Checks how the sound setting kept in Prefs governs effects, button pictures and the click, and
 * which addresses the link methods open. The fixture resets the runtime and starts a headless
 * backend; Build then puts an AudioSource and the controller on one object, wires sprites, images
 * and clips by hand and runs one frame. A test that wants the starting pictures to follow a stored
 * value must write it before Build. Links land in a list held by the fixture, so no browser is
 * involved.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/SoundController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Application.h"

using namespace platform;

namespace game {

namespace {

// 11025 samples at 22050 per second last half a second, long enough for an isPlaying check made
// straight after a play to find the clip still sounding.
std::shared_ptr<AudioClip> Beep(const char* name) {
    std::vector<int16_t> samples(11025);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(6000 * std::sin(0.12 * double(i)));
    return AudioClip::FromSamples(name, samples, 22050);
}

class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        // The lambda keeps a pointer to this fixture, so it may be called only while the test
        // object lives.
        Application::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the backend goes before the runtime it was made on is reset.
        backend.reset();
        Runtime::Reset();
        Audio::Close();
    }
    // Called by each test rather than from SetUp, so that Prefs can be filled first.
    void Build() {
        SceneObject* holder = SceneObject::Create("Sound");
        source = holder->AddComponent<AudioSource>();
        sound = holder->AddComponent<SoundController>();
        sound->OnSp = Sprite::Solid(Color::green, 4, 4, "on");
        sound->OffSp = Sprite::Solid(Color::red, 4, 4, "off");
        sound->BtImSound = SceneObject::Create("Button1")->AddComponent<Image>();
        sound->BtSound2 = SceneObject::Create("Button2")->AddComponent<Image>();
        sound->ClickSound = Beep("click");
        sound->eatSound = Beep("eat");
        sound->SetBlockSound = Beep("set");
        // After this frame the controller must already show the stored setting; SoundSettingTest
        // checks the pictures with no further frame.
        backend->AdvanceFrame();
    }
    bool ShowsPicture(const Sprite& s) const { return sound->BtImSound->sprite == s && sound->BtSound2->sprite == s; }

    std::unique_ptr<HeadlessBackend> backend;
    // Both pointers are null until Build has run.
    AudioSource* source = nullptr;
    SoundController* sound = nullptr;
    std::vector<std::string> opened;
};

TEST_F(SoundControllerTest, EveryPlayReadsTheSwitchAfresh) {
    Build();
    Prefs::SetInt("Sound", 1);
    sound->PlayEatSound();
    sound->PlaySetBlockSound();
    sound->PlayClickSound();
    EXPECT_FALSE(source->isPlaying());
    // Nothing tells the controller of this change, so the next play is heard only if it looks the
    // value up again.
    Prefs::SetInt("Sound", 0);
    sound->PlaySetBlockSound();
    EXPECT_TRUE(source->isPlaying());
    sound->PlayPutSound();  // no clip in the scene: nothing to play, nothing breaks
}

TEST_F(SoundControllerTest, SwitchTogglesStoreAndPicturesAndClicksOnlyWhenTurnedOn) {
    Build();
    // Nothing is stored yet, which counts as on, so the first press turns sound off and writes 1.
    sound->OnButtonSound();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
    EXPECT_TRUE(ShowsPicture(sound->OffSp));
    EXPECT_FALSE(source->isPlaying());
    sound->OnButtonSound();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
    EXPECT_TRUE(ShowsPicture(sound->OnSp));
    EXPECT_TRUE(source->isPlaying());
}

// "Sound" 1 is off; any other value, or none, is on. The effects, the pictures and the switch agree.
struct StoredSound {
    const char* name;
    int stored;  // kMissing: no value at all
    bool on;
};
// Doubles as the GetInt default after a press, so a switch that stored nothing would show up as
// -100 and not pass for 0 or 1.
constexpr int kMissing = -100;

class SoundSettingTest : public SoundControllerTest, public ::testing::WithParamInterface<StoredSound> {};

TEST_P(SoundSettingTest, EffectsPicturesAndSwitchFollowOneRule) {
    const StoredSound& k = GetParam();
    if (k.stored != kMissing) Prefs::SetInt("Sound", k.stored);
    Build();
    EXPECT_EQ(SoundController::SoundControlerIns.get(), sound);
    EXPECT_EQ(SoundController::SoundOn(), k.on);
    EXPECT_TRUE(ShowsPicture(k.on ? sound->OnSp : sound->OffSp));
    sound->PlayEatSound();
    EXPECT_EQ(source->isPlaying(), k.on);
    // Silences the eat sound, which would otherwise still be playing and be taken for the click
    // below.
    source->Stop();

    // A press turns it the other way, stores 0 or 1, and the click is heard only when it turned sound on.
    sound->OnButtonSound();
    // The press writes the opposite of the current state, not of the number: a stored 2 counts as
    // on and becomes 1, while a stored 1 becomes 0.
    EXPECT_EQ(Prefs::GetInt("Sound", kMissing), k.on ? 1 : 0);
    EXPECT_TRUE(ShowsPicture(k.on ? sound->OffSp : sound->OnSp));
    EXPECT_EQ(source->isPlaying(), !k.on);
}

INSTANTIATE_TEST_SUITE_P(Stored, SoundSettingTest,
                         ::testing::Values(StoredSound{"missing", kMissing, true}, StoredSound{"zero", 0, true},
                                           StoredSound{"one", 1, false}, StoredSound{"two", 2, true}),
                         [](const ::testing::TestParamInfo<StoredSound>& testInfo) { return testInfo.param.name; });

TEST_F(SoundControllerTest, LinksComeFromSettingsWithDefaults) {
    Build();
    sound->PP();
    sound->MoreGame();
    sound->Rating();
    Prefs::SetString(SoundController::kPrivacyUrlKey, "https://other.example/privacy.html");
    sound->PP();
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "https://quellix.example/privacy.html");
    EXPECT_EQ(opened[1], "https://quellix.example/store/apps/developer?id=QuellixStudio");
    EXPECT_EQ(opened[2], std::string("market://details?id=") + Application::identifier);
    EXPECT_EQ(opened[3], "https://other.example/privacy.html");
}

}  // namespace

}  // namespace game
