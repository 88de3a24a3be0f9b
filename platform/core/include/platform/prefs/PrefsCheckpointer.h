#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// Copies the preference store's write-ahead log back into the file, on a thread and connection of its
// own. A checkpoint is the one step of the store that waits for the disk (it syncs the file), so it must
// not run inside a frame; a frame's commit only appends to the log.
class PrefsCheckpointer {
public:
    explicit PrefsCheckpointer(std::string path) : path_(std::move(path)) {}
    ~PrefsCheckpointer();  // lets a checkpoint in progress finish, then stops the thread
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Asks for a checkpoint soon; requests made while one is pending count once. Starts the thread on
    // first use.
    void Request();
    uint64_t completed() const { return completed_.load(std::memory_order_acquire); }

private:
    void Run();

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;  // guarded by mutex_
    bool stopping_ = false;  // guarded by mutex_
    std::atomic<uint64_t> completed_{0};
    std::thread thread_;
};

}  // namespace platform
