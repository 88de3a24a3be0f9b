// Running out of memory in the middle of a frame: one line, exit code 1, and the store holds the last
// whole frame, wherever in the frame the allocation failed.
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/routine/Routine.h"
#include "platform/scene/MainThread.h"
#include "platform/services/OutOfMemory.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLine = "game: out of memory\n";

// Writes the frame's key, then the allocation fails.
void WriteThenFail() {
    Prefs::SetInt("half", 1);
    throw std::bad_alloc();
}

class Failing : public Component {
public:
    Routine AfterAFrame() {
        co_await NextFrame{};
        WriteThenFail();
    }
    Routine WaitingOnACondition() {
        co_await WaitUntil{[] {
            WriteThenFail();
            return true;
        }};
    }
};

struct FailureCase {
    const char* name;
    std::function<void()> arrange;  // between two frames; the next frame runs out of memory
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    {"MainThreadJob", [] { MainThread::Post(WriteThenFail); }},
    {"Routine",
     [] {
         auto* failing = SceneManager::GetActiveScene().CreateObject("f")->AddComponent<Failing>();
         failing->StartRoutine(failing->AfterAFrame());
     }},
    {"RoutineWaitCondition",
     [] {
         auto* failing = SceneManager::GetActiveScene().CreateObject("f")->AddComponent<Failing>();
         failing->StartRoutine(failing->WaitingOnACondition());
     }},
    {"AnotherThread",
     [] {
         MainThread::Post([] {
             Prefs::SetInt("half", 1);
             std::thread([] { throw std::bad_alloc(); }).join();
         });
     }},
    {"ThreadWithoutMemoryForItsStack",
     [] {
         MainThread::Post([] {
             Prefs::SetInt("half", 1);
             std::thread([] {
                 throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
             }).join();
         });
     }},
};

class OutOfMemoryTest : public CoreTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        char pattern[] = "/tmp/out-of-memory-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        fs::remove_all(folder);
        CoreTest::TearDown();
    }

    // As in the game's main: nothing above the frames catches, so the exception meets std::terminate
    // where it was thrown.
    void PlayUntilOutOfMemory() noexcept {
        OutOfMemory::Install(kLine);
        Prefs::Open(Store());
        Prefs::SetInt("whole", 1);
        Frames(1);
        GetParam().arrange();
        Frames(3);
        Prefs::Close();
    }

    std::string Store() const { return folder + "/prefs.db"; }

    std::string folder;
};

TEST_P(OutOfMemoryTest, StopsWithOneLineAndKeepsTheLastWholeFrame) {
    EXPECT_EXIT(PlayUntilOutOfMemory(), ::testing::ExitedWithCode(1), "^game: out of memory\n$");
    const auto store = PrefsStore::Open(Store());
    EXPECT_EQ(store->GetInt("whole", 0), 1);
    EXPECT_FALSE(store->HasKey("half"));
}

INSTANTIATE_TEST_SUITE_P(Failures, OutOfMemoryTest, ::testing::ValuesIn(kFailures),
                         [](const auto& failure) { return std::string(failure.param.name); });

// Any other exception that nobody catches still ends the game as before: an abort, not the quiet exit.
TEST(OutOfMemoryDeathTest, OtherUncaughtExceptionsStillAbort) {
    EXPECT_DEATH(
        [] {
            OutOfMemory::Install(kLine);
            std::thread([] { throw std::runtime_error("broken"); }).join();
        }(),
        "broken");
}

}  // namespace
}  // namespace coretest
