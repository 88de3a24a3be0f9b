// The store's file locks start failing while the game plays, as on a network file system whose lock
// service went away. SQLite's unix file layer lets a caller replace the system calls it makes, so the
// failure is made in-process: every locking fcntl fails with the case's errno until the service is back.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/prefs/PrefsStore.h"
#include "platform/services/LogCapture.h"

using namespace platform;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::atomic<int> lockError{0};  // the errno every locking call fails with; 0 while locks work
std::atomic<int> failedLockCalls{0};
sqlite3_syscall_ptr realFcntl = nullptr;

int FcntlWithFailingLocks(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    const int error = lockError.load();
    if (error != 0 && (command == F_SETLK || command == F_SETLKW || command == F_GETLK)) {
        failedLockCalls.fetch_add(1);
        errno = error;
        return -1;
    }
    return reinterpret_cast<int (*)(int, int, ...)>(realFcntl)(fd, command, argument);
}

struct LockFailure {
    const char* name;
    int error;
};

void PrintTo(const LockFailure& c, std::ostream* out) { *out << c.name; }

class PrefsLockFailureTest : public ::testing::TestWithParam<LockFailure> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/prefs-locks-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/prefs.db";
        unixVfs = sqlite3_vfs_find("unix");
        ASSERT_NE(unixVfs, nullptr);
        realFcntl = unixVfs->xGetSystemCall(unixVfs, "fcntl");
        ASSERT_EQ(
            unixVfs->xSetSystemCall(unixVfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&FcntlWithFailingLocks)),
            SQLITE_OK);
    }
    void TearDown() override {
        lockError = 0;
        unixVfs->xSetSystemCall(unixVfs, "fcntl", nullptr);  // back to the real call
        fs::remove_all(folder);
    }

    std::string folder;
    std::string path;
    sqlite3_vfs* unixVfs = nullptr;
};

// While the locks fail, every frame plays on at once with its values in memory, the store tries the file
// again only now and then, and says so once; when locks work again the frames' changes all reach the file.
TEST_P(PrefsLockFailureTest, FramesPlayOnInMemoryAndEveryChangeReachesTheFileLater) {
    constexpr int kFrames = 200;
    constexpr auto kFrameBound = std::chrono::milliseconds(500);  // a freeze in the lock retries is 10 s
    constexpr auto kFailureBound = std::chrono::seconds(1);  // 200 frames each waiting 10 ms take 2 s
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(store->persistent());
    store->SetInt("Before", 1);
    store->SetString("Gone", "deleted while the locks fail");
    ASSERT_TRUE(store->Commit());

    LogCapture log;
    lockError = GetParam().error;
    int callsAfterFirstFrame = 0;
    const Clock::time_point failureStart = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        store->SetInt("Frame", frame);
        if (frame == kFrames / 2) store->DeleteKey("Gone");
        store->Commit();
        ASSERT_LT(Clock::now() - start, kFrameBound) << "frame " << frame << " waited for the file";
        ASSERT_EQ(store->GetInt("Frame", -1), frame);
        if (frame == 0) callsAfterFirstFrame = failedLockCalls.load();
    }
    const Clock::duration failureTime = Clock::now() - failureStart;
    EXPECT_LT(failureTime, kFailureBound);
    EXPECT_GT(callsAfterFirstFrame, 0) << "the first frame never tried the file";
    if (failureTime < kFailureBound) {  // shorter than the interval between tries: only the first frame tried
        EXPECT_EQ(failedLockCalls.load(), callsAfterFirstFrame);
    }
    EXPECT_EQ(store->pendingChanges(), 2u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, path), 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, std::strerror(GetParam().error)), 1) << log.Lines()[0].text;

    lockError = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    bool committed = false;
    while (!(committed = store->Commit()) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(committed) << "no commit went in within 30 s of the locks working again";
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "commits work again"), 1);

    store.reset();
    store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetInt("Before", 0), 1);
    EXPECT_EQ(store->GetInt("Frame", -1), kFrames - 1);
    EXPECT_FALSE(store->HasKey("Gone"));
}

INSTANTIATE_TEST_SUITE_P(Errors, PrefsLockFailureTest,
                         ::testing::Values(LockFailure{"NoLocksAvailable", ENOLCK}, LockFailure{"InputOutput", EIO}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
