#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "game/shell/HomeController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "platform/services/LogCapture.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

class HomeControllerTest : public BoardFixture {
protected:
    // Frame times exact in binary, so they add up exactly. A wait ends at the first frame at or after
    // its deadline, so each wait of a chain may end up to one frame late.
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr float kFineDt = 1.0f / 256.0f;

    struct Sample {
        float time;
        float play;  // Play's scale
        float rank;  // the ranking button's scale, as the other small buttons
    };

    // The home panel with its four buttons, the title animation, an audio source and the in-game
    // promotion object (hidden); it starts in the next frame.
    void BuildHome() {
        SceneObject* panel = SceneObject::Create("Home");
        audio = panel->AddComponent<AudioSource>();
        home = panel->AddComponent<HomeController>();
        home->btPlay = SceneObject::Create("Play", panel);
        home->btRank = SceneObject::Create("Rank", panel);
        home->btRate = SceneObject::Create("Rate", panel);
        home->btSetting = SceneObject::Create("Setting", panel);
        SceneObject* title = SceneObject::Create("Title", panel);
        title->AddComponent<AnimationPlayer>()
            ->AddClip(AnimationClip(HomeController::kTitleClip))
            .Tween(0.0f, [](SceneObject& o) { return Tween::Scale(&o, 1.1f, 2.0f); });
        home->NameAnimator = title->GetComponent<AnimationPlayer>();
        promote = SceneObject::Create("AppPromoteIngame");
        promote->SetActive(false);
        home->AppPromoteIngame = promote;
        start = Time::time + dt;
    }
    // Frames up to `seconds` after the panel started, one sample after each.
    void RunUntil(float seconds) {
        while (Time::time < start + seconds) {
            backend->AdvanceFrame(dt);
            samples.push_back({Time::time - start, home->btPlay->localScale.x, home->btRank->localScale.x});
        }
    }
    // When Play reached the top of a pulse, in seconds since the panel started (after its pop-in).
    std::vector<float> PulsePeaks(float after = 2.0f) const {
        std::vector<float> peaks;
        for (size_t i = 1; i < samples.size(); ++i)
            if (samples[i].time > after && samples[i].play >= 1.1f - 1e-5f && samples[i - 1].play < 1.1f - 1e-5f)
                peaks.push_back(samples[i].time);
        return peaks;
    }
    std::optional<float> FirstTime(float rankScale) const {
        for (const Sample& s : samples)
            if (s.rank >= rankScale - 1e-5f) return s.time;
        return std::nullopt;
    }
    float MaxPlayAfter(float seconds) const {
        float most = 0.0f;
        for (const Sample& s : samples)
            if (s.time > seconds) most = std::max(most, s.play);
        return most;
    }
    void PressAndReleasePlay() {
        home->ClickPlayBt();
        home->OnUpButtonPlay();
    }
    int HiddenCells() const {
        int hidden = 0;
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                hidden += Cell(r, c)->gameObject()->localScale.x == 0.0f;
        return hidden;
    }
    bool BoardShown() const {
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                if (Cell(r, c)->gameObject()->localScale.x != 1.0f) return false;
        return true;
    }

    float dt = kDt;
    HomeController* home = nullptr;
    AudioSource* audio = nullptr;
    SceneObject* promote = nullptr;
    float start = 0.0f;
    std::vector<Sample> samples;
};

// Slack for the chain of waits before a moment: up to one frame each.
constexpr float kLate = 0.1f;

TEST_F(HomeControllerTest, ButtonsPopInAndPlayPulsesAfterTenSecondsThenTwiceEverySixPointTwo) {
    LogCapture log;
    dt = kFineDt;
    BuildHome();
    RunUntil(dt);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Log Open Home Scene"), 1);
    EXPECT_TRUE(home->NameAnimator->IsPlaying(HomeController::kTitleClip));
    RunUntil(23.0f);
    for (const Sample& s : samples) {
        if (s.time < 0.8f) {
            ASSERT_EQ(s.rank, 0.0f) << s.time;
        }
    }
    const std::optional<float> popped = FirstTime(1.2f);
    ASSERT_TRUE(popped);
    EXPECT_GE(*popped, 0.95f);
    EXPECT_LE(*popped, 0.95f + kLate);
    for (const Sample& s : samples) {
        if (s.time > *popped + 0.05f + kLate) {
            ASSERT_EQ(s.rank, 1.0f) << s.time;
        }
    }
    EXPECT_EQ(home->btSetting->localScale, Vector3(1.0f, 1.0f, 1.0f));
    // Pulses peak 0.3 s after they start: at 9.95 + 0.3, + 0.6, then 6.2 s later.
    const std::vector<float> expected = {10.25f, 10.85f, 16.45f, 17.05f, 22.65f};
    const std::vector<float> peaks = PulsePeaks();
    ASSERT_EQ(peaks.size(), expected.size());
    for (size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_GE(peaks[i], expected[i]) << i;
        EXPECT_LE(peaks[i], expected[i] + kLate) << i;
    }
    for (size_t i = 2; i < peaks.size(); i += 2) {  // five waits a round
        EXPECT_GE(peaks[i] - peaks[i - 2], 6.2f - dt) << i;
        EXPECT_LE(peaks[i] - peaks[i - 2], 6.2f + 6 * dt) << i;
    }
}

TEST_F(HomeControllerTest, TouchingPlayStopsThePulse) {
    for (float pressAt : {5.0f, 10.3f, 16.5f}) {  // after the appearance, in the first and in a later pulse
        SCOPED_TRACE(pressAt);
        BuildHome();
        RunUntil(pressAt);
        home->ClickPlayBt();  // held down: the panel stays
        RunUntil(30.0f);
        EXPECT_TRUE(home->gameObject()->activeSelf());
        EXPECT_LE(MaxPlayAfter(pressAt + 0.05f), 0.8f);
        home->gameObject()->SetActive(false);
        samples.clear();
    }
}

TEST_F(HomeControllerTest, PlayDuringTheAppearanceStartsTheGameAndNothingPulsesAfterwards) {
    Build();
    for (int r = 0; r < SquareController::MaxSquare; ++r)  // shown, as a previous game left it
        for (int c = 0; c < SquareController::MaxSquare; ++c) Cell(r, c)->gameObject()->localScale = Vector3::one();
    BuildHome();
    RunUntil(0.5f);
    PressAndReleasePlay();
    RunUntil(0.5f + 2 * kDt);
    EXPECT_FALSE(home->gameObject()->activeSelf());
    EXPECT_GT(HiddenCells(), 50);  // the whole board was hidden; the entrance animation has only begun
    RunUntil(25.0f);
    EXPECT_TRUE(BoardShown());
    EXPECT_EQ(MaxPlayAfter(0.6f), 1.0f);
    EXPECT_EQ(home->btRank->localScale.x, 0.0f);  // the appearance stopped with the panel
}

TEST_F(HomeControllerTest, ShownAgainTheAppearanceAndThePulseRunAgain) {
    Build();
    BuildHome();
    RunUntil(3.0f);
    PressAndReleasePlay();
    RunUntil(4.0f);
    ASSERT_FALSE(home->gameObject()->activeSelf());
    samples.clear();
    home->gameObject()->SetActive(true);  // what the pause dialog's Home does
    home->StartHome();
    const float shown = 4.0f;
    RunUntil(shown + 11.0f);
    const std::optional<float> popped = FirstTime(1.2f);
    ASSERT_TRUE(popped);
    EXPECT_NEAR(*popped, shown + 0.95f, kLate);
    const std::vector<float> peaks = PulsePeaks(shown + 2.0f);
    ASSERT_FALSE(peaks.empty());
    EXPECT_NEAR(peaks[0], shown + 10.25f, kLate);
}

TEST_F(HomeControllerTest, SoundButtonFollowsTheSwitch) {
    struct Case {
        std::optional<int> stored;
        bool mutedAtStart;
    };
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored.value_or(-1));
        Prefs::DeleteAll();
        if (k.stored) Prefs::SetInt("Sound", *k.stored);
        BuildHome();
        backend->AdvanceFrame();
        EXPECT_EQ(audio->mute, k.mutedAtStart);
        home->ONbuttonSetSound();
        EXPECT_EQ(audio->mute, !k.mutedAtStart);
        EXPECT_EQ(Prefs::GetInt("Sound", -1), k.mutedAtStart ? 0 : 1);
        home->ONbuttonSetSound();
        EXPECT_EQ(audio->mute, k.mutedAtStart);
        EXPECT_EQ(Prefs::GetInt("Sound", -1), k.mutedAtStart ? 1 : 0);
        home->gameObject()->SetActive(false);
    }
}

TEST_F(HomeControllerTest, HidingThePanelShowsThePromotionOnlyWhenSet) {
    for (int showCrossIngame : {0, 1}) {
        SCOPED_TRACE(showCrossIngame);
        DataManager::SetShowCrossIngame(showCrossIngame);
        BuildHome();
        RunUntil(1.0f);
        PressAndReleasePlay();
        RunUntil(1.1f);
        ASSERT_FALSE(home->gameObject()->activeSelf());
        EXPECT_EQ(promote->activeSelf(), showCrossIngame == 1);
    }
}

}  // namespace

}  // namespace game
