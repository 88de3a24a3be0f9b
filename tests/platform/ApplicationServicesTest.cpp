/*
 * Checks the random generator's ranges and repeatability, and the routing of log lines to a
 * capture. Each random test seeds first, so its draws, and with them the statistical bounds, come
 * out the same on every run. A LogCapture collects lines from its construction to the end of its
 * scope.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"
#include "platform/services/Random.h"

using namespace platform;

namespace {

TEST(RandomTest, SeededSequencesRepeat) {
    std::vector<int> first, second;
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);
    Random::InitState(1235);
    std::vector<int> other;
    for (int i = 0; i < 50; ++i) other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperEndAndHitsEveryValueEvenly) {
    Random::InitState(7);
    std::map<int, int> counts;
    constexpr int kDraws = 70000;
    // The upper end is left out, so this draws the seven values -3 to 3, about 10000 times each.
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(-3, 4)];
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts.begin()->first, -3);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (auto [value, count] : counts) EXPECT_NEAR(count, kDraws / 7, 500) << value;  // ~5 standard deviations

    EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its lower end
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The span is 4294967295, too large for a signed 32-bit int.
    int low = Random::Range(INT32_MIN, INT32_MAX);  // the widest span does not overflow
    EXPECT_LT(low, INT32_MAX);
}

TEST(RandomTest, FloatRangeIsClosedAndCoversItsSpan) {
    Random::InitState(99);
    // Each starts beyond the opposite end of the range, so the first draw replaces both.
    float lowest = 2.0f, highest = -2.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The lowest hundredth is 0.5% of a span of 2, so about 100 of the 20000 draws should fall
    // there.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(LogTest, LinesReachAnInstalledSinkWithTheirLevel) {
    LogCapture log;
    Log::Info("debug line");
    Log::Warning("warning line");
    Log::Error("error line");
    std::vector<LogCapture::Line> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogCapture::Level::Info);
    EXPECT_EQ(lines[0].text, "debug line");
    EXPECT_EQ(lines[1].level, LogCapture::Level::Warning);
    EXPECT_EQ(lines[2].level, LogCapture::Level::Error);
    EXPECT_EQ(lines[2].text, "error line");
    {
        LogCapture inner;  // captures nest: the inner one takes the lines while it lives
        Log::Info("inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Info("outer again");
    // Three lines from before and this one: the inner capture's line never reached the outer one.
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
