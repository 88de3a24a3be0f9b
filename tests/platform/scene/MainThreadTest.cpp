/*
 * Checks the work queue of MainThread, which lets code on one thread hand callbacks to the main
 * thread. Work enters through Post, from whichever thread, and runs when the main thread calls
 * RunPending, which returns how many pieces it ran; DropPending empties the queue instead. The
 * queue is shared by the whole process, so the fixture claims the main thread and drains leftovers
 * before each of its tests. Further tests cover work tied to an owner, work that throws, and the
 * abort in debug builds when Prefs is used from another thread.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LogCapture.h"

using namespace platform;

namespace {

// (The file name ends in ThreadTest.cpp, so these also run under ThreadSanitizer.)
class MainThreadTest : public ::testing::Test {
protected:
    // The order matters: RunPending on a thread that is not the main one runs nothing and logs an
    // error, so the current thread has to be claimed first.
    void SetUp() override {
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
    EXPECT_TRUE(ran.empty());

    // The count covers the work queued when the run began. The piece that b posts is left for the
    // next call, so work that posts itself again cannot keep one run going forever.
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
    // Work that throws counts as run: two pieces are reported although the counter went up once.
    EXPECT_EQ(MainThread::RunPending(), 2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "broken callback"), 1);
}

TEST_F(MainThreadTest, KnowsWhichThreadIsMainAndRunsNothingElsewhere) {
    EXPECT_TRUE(MainThread::IsMainThread());
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    bool otherIsMain = true;
    int ranElsewhere = -1;
    {
        // Lives in its own scope and catches exactly one error, the one from RunPending on the
        // wrong thread. Asking IsMainThread there logs nothing.
        LogCapture log;
        std::thread other([&] {
            otherIsMain = MainThread::IsMainThread();
            ranElsewhere = MainThread::RunPending();
        });
        other.join();
        EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);
    }
    EXPECT_FALSE(otherIsMain);
    EXPECT_EQ(ranElsewhere, 0);
    EXPECT_EQ(ran, 0);
    // The refused call left the work in the queue, so the main thread still gets to run it.
    EXPECT_EQ(MainThread::RunPending(), 1);
}

// Work that names an owner runs only while the owner exists, whichever thread posted it.
TEST_F(MainThreadTest, WorkOfAnOwnerThatIsGoneIsDropped) {
    Runtime::Reset();
    struct Case {
        const char* name;
        bool destroyOwner;
        bool fromOtherThread;
        bool runs;
    };
    const Case cases[] = {{"live owner", false, false, true},
                          {"destroyed owner", true, false, false},
                          {"live owner, posted from another thread", false, true, true},
                          {"destroyed owner, posted from another thread", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* owner = SceneObject::Create("Owner");
        WeakRef<Object> handle = owner;
        int ran = 0;
        // Captures the handle and the counter by reference. That is sound because the work is run
        // or dropped by RunPending before the loop pass ends.
        auto post = [&] { MainThread::Post(handle, [&] { ++ran; }); };
        if (c.fromOtherThread) {
            // Joined at once, so the work is queued before the owner may be destroyed. The owner
            // is therefore alive at posting in all four cases, and what counts is its state when
            // the queue runs.
            std::thread(post).join();
        } else {
            post();
        }
        if (c.destroyOwner) Destroy(owner);
        // Work dropped for lack of an owner is not counted either, unlike work that throws.
        EXPECT_EQ(MainThread::RunPending(), c.runs ? 1 : 0);
        EXPECT_EQ(ran, c.runs ? 1 : 0);
    }
    int ranWithoutOwner = 0;
    MainThread::Post(nullptr, [&] { ++ranWithoutOwner; });
    EXPECT_EQ(MainThread::RunPending(), 0) << "a null owner counts as gone";
    EXPECT_EQ(ranWithoutOwner, 0);
    Runtime::Reset();
}

TEST_F(MainThreadTest, DroppedWorkNeverRuns) {
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    // Joined before DropPending, so that both pieces are surely in the queue when it is emptied.
    std::thread([&] { MainThread::Post([&] { ++ran; }); }).join();
    MainThread::DropPending();
    EXPECT_EQ(MainThread::RunPending(), 0);
    EXPECT_EQ(ran, 0);
}

// Debug builds stop at once, naming what was touched, when main-thread state is used from elsewhere.
TEST(MainThreadDeathTest, PrefsFromAnotherThreadAbortsWithOneLine) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds leave the check out";
#else
    // This style runs the test program anew for the dying statement instead of continuing after a
    // plain fork, which suits a statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MainThread::SetMainThreadToCurrent();
    EXPECT_DEATH(std::thread([] { Prefs::SetInt("score", 1); }).join(),
                 "Prefs::SetInt was touched from thread [0-9]+, but only the main thread \\([0-9]+\\) may touch it");
#endif
}

// Several threads post while the main thread keeps running frames: each piece of work runs exactly once,
// on the main thread, and the work of one thread runs in the order that thread posted it.
TEST_F(MainThreadTest, WorkPostedFromManyThreadsRunsOnceInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    // Holds for each poster the number expected next. After work 0 of a thread the entry is 1, so
    // a repeated 0 or an early 2 would set outOfOrder.
    std::vector<int> next(kThreads, 0);  // main thread only
    std::atomic<int> finishedThreads{0};
    // Plain flags suffice, because they are written inside posted work and that runs on the thread
    // that reads them.
    bool offMain = false;
    bool outOfOrder = false;

    std::vector<std::thread> posters;
    posters.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                MainThread::Post([&, t, i] {
                    offMain |= !MainThread::IsMainThread();
                    outOfOrder |= next[t] != i;
                    next[t] = i + 1;
                });
            // Raised after the last post, so once the counter reaches kThreads all the work is in
            // the queue.
            finishedThreads.fetch_add(1);
        });
    int ran = 0;
    while (finishedThreads.load() < kThreads) ran += MainThread::RunPending();
    for (auto& poster : posters) poster.join();
    // Picks up what was posted after the loop's last run. One call is enough, since none of this
    // work posts more. The total must be 4 * 2000 = 8000.
    ran += MainThread::RunPending();

    EXPECT_EQ(ran, kThreads * kPosts);
    EXPECT_FALSE(offMain);
    EXPECT_FALSE(outOfOrder);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kPosts);
}

}  // namespace
