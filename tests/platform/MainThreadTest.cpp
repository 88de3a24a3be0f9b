#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/LogCapture.h"
#include "platform/scene/MainThread.h"

using namespace platform;

namespace {

// (The file name ends in ThreadTest.cpp, so these also run under ThreadSanitizer.)
class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This has to come first: RunPending called from a thread that is not the main one runs
        // nothing.
        MainThread::SetMainThreadToCurrent();
        MainThread::RunPending();  // nothing left over from another test
    }
};

TEST_F(MainThreadTest, RunsPostedWorkInPostingOrderOncePerFrame) {
    std::vector<std::string> ran;
    MainThread::Post([&] { ran.push_back("a"); });
    MainThread::Post([&] {
        ran.push_back("b");
        // Posted while the queue runs: waits for the next frame.
        MainThread::Post([&] { ran.push_back("posted by b"); });
    });
    MainThread::Post([&] { ran.push_back("c"); });
    // Posting from the main thread does not run the work on the spot either.
    EXPECT_TRUE(ran.empty());

    // Three, not four: a run takes only what was queued when it began. Otherwise work that posts
    // itself again would keep a single frame going for ever.
    EXPECT_EQ(MainThread::RunPending(), 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(MainThread::RunPending(), 1);
    EXPECT_EQ(ran.back(), "posted by b");
    EXPECT_EQ(MainThread::RunPending(), 0);
}

TEST_F(MainThreadTest, ThrowingWorkIsReportedAndTheRestStillRuns) {
    LogCapture log;
    int ran = 0;
    MainThread::Post([] { throw std::runtime_error("broken callback"); });
    MainThread::Post([&] { ++ran; });
    // A callback that throws still counts as run, so this is 2 although only one counter went up.
    EXPECT_EQ(MainThread::RunPending(), 2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "broken callback"), 1);
}

TEST_F(MainThreadTest, KnowsWhichThreadIsMainAndRunsNothingElsewhere) {
    EXPECT_TRUE(MainThread::IsMainThread());
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    // Both start at values the checks below reject, so a thread body that did nothing would fail
    // the test.
    bool otherIsMain = true;
    int ranElsewhere = -1;
    {
        LogCapture log;
        std::thread other([&] {
            otherIsMain = MainThread::IsMainThread();
            ranElsewhere = MainThread::RunPending();
        });
        // The join makes the plain variables written by the other thread readable here without a
        // lock.
        other.join();
        EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);
    }
    EXPECT_FALSE(otherIsMain);
    EXPECT_EQ(ranElsewhere, 0);
    EXPECT_EQ(ran, 0);
    // The refused call left the work in the queue, and it runs now.
    EXPECT_EQ(MainThread::RunPending(), 1);
}

// Several threads post while the main thread keeps running frames: each piece of work runs exactly once,
// on the main thread, and the work of one thread runs in the order that thread posted it.
TEST_F(MainThreadTest, WorkPostedFromManyThreadsRunsOnceInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    // For each poster, the index its next piece of work must carry.
    std::vector<int> next(kThreads, 0);  // main thread only
    std::atomic<int> finishedThreads{0};
    bool offMain = false;
    bool outOfOrder = false;

    std::vector<std::thread> posters;
    // The callbacks take t and i by value, as both have moved on or are gone by the time the work
    // runs.
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                MainThread::Post([&, t, i] {
                    offMain |= !MainThread::IsMainThread();
                    outOfOrder |= next[t] != i;
                    next[t] = i + 1;
                });
            finishedThreads.fetch_add(1);
        });
    // Emptying the queue while the posters are busy makes posting and running overlap, which is
    // the point of the test.
    int ran = 0;
    while (finishedThreads.load() < kThreads) ran += MainThread::RunPending();
    for (auto& poster : posters) poster.join();
    // Work posted after the last pass of the loop is still queued. Only after the joins is this
    // run sure to get the rest, for 4 * 2000 = 8000 in all.
    ran += MainThread::RunPending();

    EXPECT_EQ(ran, kThreads * kPosts);
    EXPECT_FALSE(offMain);
    EXPECT_FALSE(outOfOrder);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kPosts);
}

}  // namespace
