#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/prefs/PrefsStore.h"
#include "tests/support/ScratchFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

uintmax_t LogSize(const std::string& path) {
    std::error_code ignored;
    uintmax_t size = fs::file_size(path + "-wal", ignored);
    return ignored ? 0 : size;
}

// A scratch folder, removed even when an assertion ends the test early.
using support::ScratchFolder;

// A burst of large frames fills the write-ahead log far past the checkpoint threshold. The background
// thread folds it into the file, so at a later quiet frame the log starts over (and is cut back to its
// size limit) instead of keeping everything ever written; every value survives.
TEST(PrefsCheckpointThreadTest, BackgroundCheckpointsLetTheLogStartOver) {
    ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string path = folder.Path() + "/prefs.db";
    const std::string filler(1500, 'f');
    constexpr uintmax_t kLogLimit = uintmax_t{4} * 1024 * 1024;
    int frame = 0;
    {
        auto store = PrefsStore::Open(path);
        ASSERT_TRUE(store->persistent());
        while (LogSize(path) < 2 * kLogLimit) {
            for (int k = 0; k < 8; ++k) store->SetString("key" + std::to_string(k), filler + std::to_string(frame));
            store->SetInt("frame", frame++);
            ASSERT_TRUE(store->Commit());
            ASSERT_LT(frame, 5000) << "the log never grew";
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (LogSize(path) > kLogLimit && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            store->SetInt("frame", frame++);  // a quiet frame: one small value
            ASSERT_TRUE(store->Commit());
        }
        EXPECT_LE(LogSize(path), kLogLimit);
        EXPECT_GT(store->checkpointsCompleted(), 0u);
    }
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetInt("frame", -1), frame - 1);
    EXPECT_EQ(store->GetString("key3", "").substr(0, filler.size()), filler);
}

}  // namespace
