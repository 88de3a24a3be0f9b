#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefsCheckpointer;

// The preference store's file: one SQLite table `prefs (key TEXT PRIMARY KEY, type INTEGER, value)` in
// WAL mode. Every statement is prepared once with parameters; keys are never spliced into SQL.
class PrefsDatabase {
public:
    enum class Failure {
        None,
        Unusable,  // cannot be opened, read or written, or is not a sound preference store
        Busy,      // another process holds the file locked: it is fine, just not available now
    };
    struct OpenResult {
        std::unique_ptr<PrefsDatabase> database;  // null on failure
        Failure failure = Failure::None;
        std::string why;                           // one line, when it failed
        std::vector<std::pair<std::string, PrefsValue>> rows;
    };

    static OpenResult Open(const std::string& path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One write transaction: Begin, any number of Put / Erase / EraseAll, then Commit. After a failed
    // step call Rollback; nothing of the transaction then reaches the file.
    bool Begin();
    bool Put(std::string_view key, const PrefsValue& value);
    bool Erase(std::string_view key);
    bool EraseAll();
    bool Commit();
    void Rollback();
    std::string LastError() const;
    uint64_t checkpoints() const;  // log checkpoints finished by the background thread

    static constexpr int kCheckpointPages = 1000;  // SQLite's own default threshold

private:
    PrefsDatabase(sqlite3* db, std::string path);
    static int AfterCommit(void* self, sqlite3* db, const char* name, int logPages);
    bool Setup(std::vector<std::pair<std::string, PrefsValue>>& rows);
    void SetKeepCompanionFiles(bool keep);
    bool QuickCheckPasses();
    bool FindTable(bool& missing);
    bool CreateTable();
    bool UseWriteAheadLog();
    bool LoadRows(std::vector<std::pair<std::string, PrefsValue>>& rows);
    bool PrepareWrites();
    bool Prepare(const char* sql, sqlite3_stmt** statement);
    bool Run(sqlite3_stmt* statement);  // steps a statement that returns no rows, then resets it
    bool Fail(const std::string& why, int code);

    sqlite3* db_;
    std::string path_;
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
    int lastCode_ = 0;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::string why_;
};

}  // namespace platform
