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
//
// Opening reads before it writes, and judges the file by what can be read from it, never by a failure to
// write: a file whose rows can be read is always read, whatever else is wrong with it.
class PrefsDatabase {
public:
    enum class Verdict {
        Ready,  // this game's store: read, and open for writing
        Unwritable,  // read, but it cannot be written now (a read-only file or folder, a full disk)
        Foreign,  // read, but its schema or index is not this game's: its rows belong in a fresh store
        Damaged,  // nothing in it can be read as a preference store
        Unavailable,  // it cannot be read now (permissions, I/O, another process's lock): leave it alone
    };
    using Rows = std::vector<std::pair<std::string, PrefsValue>>;
    struct OpenResult {
        Verdict verdict = Verdict::Unavailable;
        std::unique_ptr<PrefsDatabase> database;  // Ready; Foreign: the connection to copy the rows from
        bool retryable = false;  // Unwritable: the cause may pass, so writing is retried
        std::string why;  // one line, unless Ready
        Rows rows;  // Ready, Unwritable, Foreign
        std::string unreadableRows;  // one line on the rows no typed read can use, if any
    };

    static OpenResult Open(const std::string& path);
    // A writing connection to a file already opened and read, after an Unwritable verdict that may pass.
    // Never waits for a lock; null while the file still cannot be written.
    static std::unique_ptr<PrefsDatabase> Reopen(const std::string& path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // For a Foreign file: writes a new, synced file of this game's schema at freshPath holding every row
    // of this one (copied as stored, unreadable rows too), then folds this file's log into it, so that
    // nothing lives only in its -wal any more. The file itself is otherwise left as it was.
    bool CopyRowsInto(const std::string& freshPath, int& copied);

    // One write transaction: Begin, any number of Put / Erase / EraseAll, then Commit. After a failed
    // step call Rollback; nothing of the transaction then reaches the file.
    bool Begin();
    bool Put(std::string_view key, const PrefsValue& value);
    bool Erase(std::string_view key);
    bool EraseAll();
    bool Commit();
    void Rollback();
    std::string LastError() const;
    // The last failure was an I/O error, a lock the system could not take among them: a cause that
    // may last a while, unlike a lock another connection holds for a moment.
    bool LastErrorIsInputOutput() const;
    uint64_t checkpoints() const;  // log checkpoints finished by the background thread

    static constexpr int kCheckpointPages = 1000;  // SQLite's own default threshold

private:
    // What reading a file found.
    enum class Found { Ours, New, Foreign, Damaged, Unreadable };
    struct Schema {
        int objects = 0;
        bool hasPrefs = false;  // a table or view of that name
        bool ours = false;
        bool prefsIsView = false;
        std::string difference;  // how it differs from this game's, when it does
    };

    PrefsDatabase(sqlite3* db, std::string path);
    static std::unique_ptr<PrefsDatabase> Connect(const std::string& name, int flags, int busyMs,
                                                  const std::string& path, std::string& why, int& code);
    static OpenResult ReadElsewhere(const std::string& path, const std::string& why, int code);
    static int AfterCommit(void* self, sqlite3* db, const char* name, int logPages);
    Found Inspect(Rows& rows);
    Found Failed();
    bool Exec(const char* sql);
    void SetKeepCompanionFiles(bool keep);
    bool IntegrityVerdict(std::string& verdict);
    bool ReadSchema(Schema& schema);
    bool CreateTable();
    bool PrepareForWriting();
    bool UseWriteAheadLog();
    bool LoadRows(Rows& rows);
    bool FoldLogIn();
    bool IsReadOnly() const;
    bool PrepareWrites();
    bool Prepare(const char* sql, sqlite3_stmt** statement);
    bool Run(sqlite3_stmt* statement);  // steps a statement that returns no rows, then resets it
    bool Fail(const std::string& why, int code);
    bool SqliteFailed(int code);  // Fail with SQLite's own account of the failure

    sqlite3* db_;
    std::string path_;
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
    int busyMs_ = 0;  // how long a step may wait for another process's lock
    bool prefsIsView_ = false;
    std::string unreadableRows_;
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
