#include "platform/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include "platform/prefs/PrefsLockLayer.h"
#include "platform/services/Log.h"

namespace platform {

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PrefsCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
        if (!thread_.joinable()) thread_ = std::thread(&PrefsCheckpointer::Run, this);
    }
    wake_.notify_one();
}

void PrefsCheckpointer::Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, PrefsLockLayer()) !=
        SQLITE_OK) {
        Log::Error("Preference store " + path_ + ": no checkpoint connection (" + sqlite3_errmsg(db) +
                   "); frames will fold the log in themselves");
        sqlite3_close(db);
        return;
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        lock.unlock();
        // A connection learns that the file is in WAL mode only by reading it.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        // PASSIVE: copies what it can without taking a lock the frame's commits would wait for. Once all
        // of the log is in the file, the next commit starts the log over.
        int code = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (code != SQLITE_OK && code != SQLITE_BUSY)
            Log::Warning("Preference store " + path_ + ": checkpoint failed (" + sqlite3_errmsg(db) + ")");
        completed_.fetch_add(1, std::memory_order_release);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

}  // namespace platform
