#include "platform/prefs/PrefsDatabase.h"

#include <cmath>
#include <limits>

#include <sqlite3.h>

#include "platform/services/Log.h"
#include "platform/prefs/PrefsCheckpointer.h"

namespace platform {

namespace {

// Finalises a statement when it goes out of scope (for the statements of the opening checks).
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The bytes of a text column, embedded NULs included; empty for NULL.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path) {
    OpenResult result;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    if (code != SQLITE_OK) {
        result.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        result.failure = IsBusy(code) ? Failure::Busy : Failure::Unusable;
        sqlite3_close(db);
        return result;
    }
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db, path));
    if (!database->Setup(result.rows)) {
        result.why = database->why_;
        result.failure = IsBusy(database->lastCode_) ? Failure::Busy : Failure::Unusable;
        result.rows.clear();
        return result;
    }
    result.database = std::move(database);
    return result;
}

PrefsDatabase::PrefsDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, put_, erase_, eraseAll_}) sqlite3_finalize(statement);
    checkpointer_.reset();
    sqlite3_close(db_);  // the last connection: folds the log into the file and removes it
}

bool PrefsDatabase::Fail(const std::string& why, int code) {
    why_ = why;
    lastCode_ = code;
    return false;
}

// Everything that reads comes before anything that writes, and while the file is on trial SQLite keeps
// its -wal and -shm files at close and does not fold the log into the file: a store found unusable is
// moved aside exactly as it was.
bool PrefsDatabase::Setup(std::vector<std::pair<std::string, PrefsValue>>& rows) {
    sqlite3_extended_result_codes(db_, 1);
    SetKeepCompanionFiles(true);
    // Opening happens at start-up, so it may wait a little for another process to finish a write.
    sqlite3_busy_timeout(db_, 2000);
    bool tableMissing = false;
    if (!QuickCheckPasses() || !FindTable(tableMissing)) return false;
    if (!tableMissing && !LoadRows(rows)) return false;
    if (sqlite3_db_readonly(db_, "main") == 1) return Fail("the file is read-only", SQLITE_READONLY);
    if (!UseWriteAheadLog() || (tableMissing && !CreateTable()) || !PrepareWrites()) return false;
    SetKeepCompanionFiles(false);
    checkpointer_ = std::make_unique<PrefsCheckpointer>(path_);
    sqlite3_wal_hook(db_, &PrefsDatabase::AfterCommit, this);  // replaces SQLite's checkpoints inside commits
    // A frame's commit never waits on a lock: if another process holds it, the frame's values stay
    // pending and go in with the next frame's commit.
    sqlite3_busy_timeout(db_, 0);
    return true;
}

void PrefsDatabase::SetKeepCompanionFiles(bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
}

// WAL: a commit appends to the log and never rewrites the file in place, so a crash at any moment leaves
// either the whole frame or none of it. synchronous=NORMAL: in WAL mode a commit then does not wait for
// the disk (the log is synced at checkpoints); a killed process loses nothing committed, and only a power
// cut can undo the last few commits — never half of one. A sync per frame would cost milliseconds.
bool PrefsDatabase::UseWriteAheadLog() {
    Statement mode;
    if (!Prepare("PRAGMA journal_mode=WAL", &mode.handle)) return false;
    int code = sqlite3_step(mode.handle);
    if (code != SQLITE_ROW) return Fail(sqlite3_errmsg(db_), code);
    std::string journal = reinterpret_cast<const char*>(sqlite3_column_text(mode.handle, 0));
    if (journal != "wal") Log::Warning("Preference store: write-ahead log unavailable, journal mode is " + journal);
    // After a burst of writes the log is cut back to this size instead of keeping its largest size.
    int pragmas = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=4194304", nullptr, nullptr,
                               nullptr);
    if (pragmas != SQLITE_OK) return Fail(sqlite3_errmsg(db_), pragmas);
    return true;
}

// Called by SQLite after each commit with the length of the log. Past a threshold the background thread
// folds the log in; only if it falls far behind (or could not start) does a frame do it itself.
int PrefsDatabase::AfterCommit(void* self, sqlite3* db, const char*, int logPages) {
    auto* database = static_cast<PrefsDatabase*>(self);
    if (logPages >= kCheckpointPages) database->checkpointer_->Request();
    if (logPages >= kCheckpointPages * 8)
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

uint64_t PrefsDatabase::checkpoints() const { return checkpointer_ ? checkpointer_->completed() : 0; }

bool PrefsDatabase::QuickCheckPasses() {
    Statement check;
    if (!Prepare("PRAGMA quick_check", &check.handle)) return false;
    int code = sqlite3_step(check.handle);
    if (code != SQLITE_ROW) return Fail(sqlite3_errmsg(db_), code);
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
    if (!verdict || std::string_view(verdict) != "ok")
        return Fail(std::string("integrity check failed: ") + (verdict ? verdict : "no answer"), SQLITE_CORRUPT);
    return true;
}

// A database with nothing in it (a new or empty file) is a new store: it gets the table. A database that
// holds other things but not the table is not a preference store, so it counts as unusable.
bool PrefsDatabase::FindTable(bool& missing) {
    Statement count;
    if (!Prepare("SELECT count(*), count(CASE WHEN type = 'table' AND name = 'prefs' THEN 1 END) FROM sqlite_schema",
                 &count.handle))
        return false;
    int code = sqlite3_step(count.handle);
    if (code != SQLITE_ROW) return Fail(sqlite3_errmsg(db_), code);
    int objects = sqlite3_column_int(count.handle, 0);
    missing = sqlite3_column_int(count.handle, 1) == 0;
    if (missing && objects > 0) return Fail("the database has no preference table", SQLITE_CORRUPT);
    return true;
}

bool PrefsDatabase::CreateTable() {
    int code = sqlite3_exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                            nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(sqlite3_errmsg(db_), code);
    return true;
}

bool PrefsDatabase::LoadRows(std::vector<std::pair<std::string, PrefsValue>>& rows) {
    Statement select;
    if (!Prepare("SELECT key, type, value FROM prefs", &select.handle)) return false;
    int skipped = 0;
    int code;
    while ((code = sqlite3_step(select.handle)) == SQLITE_ROW) {
        sqlite3_stmt* row = select.handle;
        std::string key = ColumnText(row, 0);
        switch (static_cast<PrefsType>(sqlite3_column_int(row, 1))) {
        case PrefsType::Int: {
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
                value > std::numeric_limits<int32_t>::max()) {
                ++skipped;
                break;
            }
            rows.emplace_back(std::move(key), static_cast<int32_t>(value));
            break;
        }
        case PrefsType::Float:
            // SQLite stores a NaN as NULL; every other float survives the trip through a double exactly.
            rows.emplace_back(std::move(key), sqlite3_column_type(row, 2) == SQLITE_NULL
                                                  ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(sqlite3_column_double(row, 2)));
            break;
        case PrefsType::String:
            rows.emplace_back(std::move(key), ColumnText(row, 2));
            break;
        default:
            ++skipped;
        }
    }
    if (code != SQLITE_DONE) return Fail(sqlite3_errmsg(db_), code);
    if (skipped > 0) Log::Warning("Preference store: ignored " + std::to_string(skipped) + " rows of unknown type");
    return true;
}

bool PrefsDatabase::PrepareWrites() {
    return Prepare("BEGIN IMMEDIATE", &begin_) && Prepare("COMMIT", &commit_) && Prepare("ROLLBACK", &rollback_) &&
           Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   &put_) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", &erase_) && Prepare("DELETE FROM prefs", &eraseAll_);
}

bool PrefsDatabase::Prepare(const char* sql, sqlite3_stmt** statement) {
    int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (code != SQLITE_OK) return Fail(sqlite3_errmsg(db_), code);
    return true;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) return Fail(sqlite3_errmsg(db_), code);
    return true;
}

bool PrefsDatabase::Begin() { return Run(begin_); }
bool PrefsDatabase::Commit() { return Run(commit_); }
bool PrefsDatabase::EraseAll() { return Run(eraseAll_); }

void PrefsDatabase::Rollback() {
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
}

bool PrefsDatabase::Erase(std::string_view key) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(erase_);
}

bool PrefsDatabase::Put(std::string_view key, const PrefsValue& value) {
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(put_, 2, static_cast<int>(PrefsType::Int));
        sqlite3_bind_int(put_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(put_, 2, static_cast<int>(PrefsType::Float));
        sqlite3_bind_double(put_, 3, static_cast<double>(*f));  // exact: every float is a double
    } else if (auto* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(put_, 2, static_cast<int>(PrefsType::String));
        sqlite3_bind_text(put_, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
    } else {
        sqlite3_reset(put_);
        sqlite3_clear_bindings(put_);
        return Erase(key);
    }
    return Run(put_);
}

std::string PrefsDatabase::LastError() const { return why_; }

}  // namespace platform
