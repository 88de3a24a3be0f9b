#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsValue.h"

namespace platform {

// One preference store: every value lives in memory, reads never touch the disk, and Commit writes what
// changed since the last commit to the file in one transaction. Main thread only.
class PrefsStore {
public:
    // A store over a file. Whatever the file's state, its rows are never lost, and each outcome but the
    // first says so in one log line:
    // - this game's store: read, and written by every commit;
    // - readable but not writable (a read-only file or folder, an immutable or append-only file, a full
    //   disk): read, and the file is left exactly as it is; the changes stay in memory, or, when the cause
    //   may pass (a full disk), stay pending and every commit tries to write them again;
    // - readable, but its schema or index is not this game's: its rows are copied into a fresh store of
    //   the right schema, which takes the path, and the original is kept byte for byte as
    //   "<path>.original-<UTC time>";
    // - nothing in it readable as a preference store (not a database, no preference table, damaged
    //   beyond reading its rows): moved aside to "<path>.corrupt-<UTC time>" (with its -wal, -shm and
    //   -journal files) and a fresh store is made at the path;
    // - not readable now for a reason outside it (permissions, I/O): left alone, and the store is in memory.
    // An empty file is a new store.
    static std::unique_ptr<PrefsStore> Open(const std::string& path);
    static std::unique_ptr<PrefsStore> InMemory();  // nothing persists
    ~PrefsStore();  // commits
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes in one transaction; true when they are on file (or there was nothing to write, or
    // the store keeps them in memory only). On failure they stay pending for the next commit; after an
    // I/O error (a lock the system cannot take among them) the commits of the next few seconds leave them
    // pending without trying the file, so that no frame waits for it.
    bool Commit();

    bool persistent() const { return database_ != nullptr; }  // commits reach the file
    const std::string& path() const { return path_; }  // the file read; empty in memory only
    size_t pendingChanges() const { return dirty_.size() + (wipeAll_ ? 1 : 0); }
    uint64_t transactionsCommitted() const { return transactions_; }
    uint64_t checkpointsCompleted() const;  // times the log was folded back into the file in the background

private:
    struct Entry {
        PrefsValue value;
        bool dirty = false;  // listed in dirty_
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    PrefsStore(std::string path, std::unique_ptr<PrefsDatabase> database);
    static std::unique_ptr<PrefsStore> Made(const std::string& path, PrefsDatabase::OpenResult&& opened);
    static std::unique_ptr<PrefsStore> Rebuilt(const std::string& path, PrefsDatabase::OpenResult&& opened);
    static std::unique_ptr<PrefsStore> Replaced(const std::string& path, const std::string& why);
    using Clock = std::chrono::steady_clock;
    bool CommitChanges(bool final);  // final: tried even while an I/O error is waited out
    void Failed();
    bool Reconnect();
    template <typename T>
    const T* Find(std::string_view key) const;
    Map::value_type& Slot(std::string_view key);  // the key's entry, made empty when new
    void MarkDirty(Map::value_type& item);
    bool WriteChanges();
    void ForgetChanges();

    std::string path_;
    std::unique_ptr<PrefsDatabase> database_;
    Map values_;
    // Map nodes keep their address when the map grows, so the changed ones are listed by pointer.
    std::vector<Map::value_type*> dirty_;
    bool wipeAll_ = false;  // DeleteAll since the last commit
    bool failing_ = false;  // the last commit failed (logged once until one succeeds)
    bool reopen_ = false;  // no connection yet, for a cause that may pass: each commit tries to make one
    std::optional<Clock::time_point> retryAt_;  // after an I/O error: no commit tries the file before then
    uint64_t transactions_ = 0;
};

}  // namespace platform
