/*
 * Checks the sound effects by measuring their samples. Describe boils a clip down to its length,
 * zero crossings, loudness and peak, and Different compares such figures by ratio. The tests run
 * over the factory's own list of names, holding each clip to the same limits and then against
 * every other clip.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/art/SoundFactory.h"

namespace app {

namespace {

// What tells two short effects apart by ear: how long they last, how bright they are (zero
// crossings per second) and how loud.
struct Character {
    float seconds = 0, crossingsPerSecond = 0, rms = 0;
    int16_t peak = 0;
};

// The samples must not be empty, as the averages divide by their length.
Character Describe(const std::vector<int16_t>& s) {
    Character c;
    c.seconds = float(s.size()) / SoundFactory::kSampleRate;
    int crossings = 0;
    double energy = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Zero counts as positive, so 5, 0, -5 is one crossing, found at the last step.
        if (i > 0 && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        energy += double(s[i]) * s[i];
        c.peak = std::max<int16_t>(c.peak, int16_t(std::abs(int(s[i]))));
    }
    c.crossingsPerSecond = static_cast<float>(crossings) / c.seconds;
    c.rms = float(std::sqrt(energy / double(s.size())));
    return c;
}

// The order of a and b does not matter. With ratio 1.2, 1000 and 1300 differ (1300 > 1200) but
// 1000 and 1150 do not.
bool Different(float a, float b, float ratio) { return std::max(a, b) > std::min(a, b) * ratio; }

TEST(SoundFactory, EveryClipIsAShortAudibleEffect) {
    // Pins the count, so adding or dropping a clip means changing this number too.
    ASSERT_EQ(SoundFactory::Names().size(), 9u);
    for (const std::string& name : SoundFactory::Names()) {
        const auto clip = SoundFactory::Make(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        const Character c = Describe(SoundFactory::Samples(name));
        EXPECT_GT(c.seconds, 0.03f) << name;
        EXPECT_LT(c.seconds, 1.0f) << name;
        EXPECT_NEAR(clip->length(), c.seconds, 0.01f) << name;
        EXPECT_GT(c.peak, 6000) << name;  // clearly audible
        EXPECT_LT(c.peak, 32767) << name;  // never clipped at full scale
    }
}

TEST(SoundFactory, EveryTwoClipsDifferInLengthBrightnessOrLoudness) {
    const auto& names = SoundFactory::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        // Starting after i takes each pair once and keeps a clip from being compared with itself,
        // which would fail.
        for (size_t j = i + 1; j < names.size(); ++j) {
            const Character a = Describe(SoundFactory::Samples(names[i]));
            const Character b = Describe(SoundFactory::Samples(names[j]));
            EXPECT_TRUE(Different(a.seconds, b.seconds, 1.15f) ||
                        Different(a.crossingsPerSecond, b.crossingsPerSecond, 1.2f) || Different(a.rms, b.rms, 1.3f))
                << names[i] << " and " << names[j] << " sound alike";
        }
    }
}

TEST(SoundFactory, UnknownNameHasNoClip) {
    EXPECT_EQ(SoundFactory::Make("NoSuchSound"), nullptr);
    EXPECT_TRUE(SoundFactory::Samples("").empty());
}

}  // namespace

}  // namespace app
