#include "platform/prefs/PrefsDatabase.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include <sqlite3.h>

#include "platform/prefs/PrefsCheckpointer.h"
#include "platform/prefs/PrefsFiles.h"
#include "platform/prefs/PrefsLockLayer.h"
#include "platform/prefs/PrefsLogText.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

constexpr const char* kColumns = "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kKeyIndex = "sqlite_autoindex_prefs_1";
// Opening happens at start-up, so it may wait a little for another process to finish a write.
constexpr int kOpenBusyMs = 2000;
constexpr int kBusyRetryMs = 5;
constexpr int kCommitBusyMs = 10;  // how long a frame's commit may wait for the checkpoint connection
constexpr size_t kVerdictLength = 200;

// Finalises a statement when it goes out of scope (for the statements of the opening checks).
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

int Primary(int code) { return code & 0xff; }

bool IsBusy(int code) { return Primary(code) == SQLITE_BUSY || Primary(code) == SQLITE_LOCKED; }

// A failure that tells what the file holds, as opposed to whether it can be reached or written.
bool IsAboutContent(int code) {
    switch (Primary(code)) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // no such table or column: the file is some other database
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE: return true;
        default: return false;
    }
}

// A cause that lasts as long as the file's permissions or attributes do, so retrying cannot help.
bool IsReadOnlyCause(int code) {
    return Primary(code) == SQLITE_READONLY || Primary(code) == SQLITE_PERM || Primary(code) == SQLITE_AUTH;
}

// The bytes of a text column, embedded NULs included; empty for NULL.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// For a log line: what a column holds, long text cut.
std::string DescribeColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return "the integer " + std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: return "the number " + ColumnText(row, column);
        case SQLITE_TEXT: return "the text \"" + PrefsLogText(ColumnText(row, column)) + "\"";
        case SQLITE_BLOB: return std::to_string(sqlite3_column_bytes(row, column)) + " bytes of binary data";
        default: return "nothing (NULL)";
    }
}

// A row's value as its type column says, or PrefsUnreadable and what is wrong. Int takes an integer in
// range, Float a number (SQLite stores a NaN as NULL; every other float survives the trip through a
// double exactly), String anything.
PrefsValue ReadValue(sqlite3_stmt* row, std::string& problem) {
    const int stored = sqlite3_column_type(row, 2);
    const bool typed = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
    switch (typed ? static_cast<PrefsType>(sqlite3_column_int64(row, 1)) : PrefsType{0}) {
        case PrefsType::Int: {
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (stored == SQLITE_INTEGER && value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(value);
            problem = "is an integer row holding " + DescribeColumn(row, 2) +
                      (stored == SQLITE_INTEGER ? ", out of range" : "");
            return PrefsUnreadable{};
        }
        case PrefsType::Float:
            if (stored == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
                return static_cast<float>(sqlite3_column_double(row, 2));
            problem = "is a number row holding " + DescribeColumn(row, 2);
            return PrefsUnreadable{};
        case PrefsType::String: return ColumnText(row, 2);
        default:
            problem = "has a type the game does not know (" + DescribeColumn(row, 1) + ")";
            return PrefsUnreadable{};
    }
}

// SQLite takes a file shorter than its header for an empty database and would write over it, so a file
// that does not start with the header is judged here, before SQLite sees it. So is something that is no
// file at all: SQLite would keep the store in a device that swallows every write, and opening a FIFO to
// read its header would wait for a writer for ever.
bool HasDatabaseHeader(const std::string& path, std::string& why) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found && !error) {
        why = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // missing or unreadable: SQLite says which
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return true;  // an empty file is a new store
    if (in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", sizeof header) == 0) return true;
    std::error_code ignored;
    const auto size = std::filesystem::file_size(path, ignored);
    why = "not a database: " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + " without SQLite's header";
    return false;
}

// A "file:" URI of the path, for URI parameters: '%', '?' and '#' in the path would be read as syntax.
std::string FileUri(const std::string& path, const char* parameters) {
    std::error_code ignored;
    std::string absolute = std::filesystem::absolute(path, ignored).string();
    std::string uri = "file:";
    for (char c : absolute.empty() ? path : absolute) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + parameters;
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path) {
    OpenResult result;
    if (!HasDatabaseHeader(path, result.why)) {
        result.verdict = Verdict::Damaged;
        return result;
    }
    int code = 0;
    std::unique_ptr<PrefsDatabase> database =
        Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyMs, path, result.why, code);
    if (!database) return ReadElsewhere(path, result.why, code);
    Found found = database->Inspect(result.rows);
    if (found == Found::New) {
        if (!database->CreateTable()) {
            result.verdict = Verdict::Unwritable;  // nothing to read in it, and nothing can be made
            result.retryable = !IsReadOnlyCause(database->lastCode_);
            result.why = database->why_;
            return result;
        }
        found = database->Inspect(result.rows);  // another process may have made it first, and written to it
    }
    result.why = database->why_;
    result.unreadableRows = database->unreadableRows_;
    switch (found) {
        case Found::Unreadable: {
            int failure = database->lastCode_;
            database.reset();
            return ReadElsewhere(path, result.why, failure);
        }
        case Found::Damaged:
            result.verdict = Verdict::Damaged;
            result.rows.clear();
            return result;
        case Found::New:  // the table just made is not there: leave the file alone
            result.rows.clear();
            return result;
        case Found::Foreign:
            result.verdict = Verdict::Foreign;
            if (database->IsReadOnly()) {
                result.verdict = Verdict::Unwritable;
                result.why += "; the file is read-only";
            } else {
                result.database = std::move(database);
            }
            return result;
        case Found::Ours: break;
    }
    if (database->IsReadOnly() || !database->PrepareForWriting()) {
        result.verdict = Verdict::Unwritable;
        result.why = database->IsReadOnly() ? "the file is read-only" : database->why_;
        result.retryable = !database->IsReadOnly() && !IsReadOnlyCause(database->lastCode_);
        return result;
    }
    result.verdict = Verdict::Ready;
    result.database = std::move(database);
    return result;
}

// The writing connection could not read the file for a reason outside it: in a read-only folder SQLite
// cannot make the -shm it reads through, on a full disk it cannot grow one. A read-only connection, and
// failing that one that takes the file as immutable, read it without them.
PrefsDatabase::OpenResult PrefsDatabase::ReadElsewhere(const std::string& path, const std::string& why, int code) {
    OpenResult result;
    result.why = why;
    if (IsBusy(code)) return result;
    const bool logged = PrefsFiles::HasLog(path);
    const std::pair<std::string, int> readers[] = {
        {path, SQLITE_OPEN_READONLY},
        {FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : readers) {
        std::string ignored;
        int ignoredCode = 0;
        std::unique_ptr<PrefsDatabase> reader = Connect(name, flags, kOpenBusyMs, path, ignored, ignoredCode);
        Found found = reader ? reader->Inspect(result.rows) : Found::Unreadable;
        // A file found damaged only this way is not judged: it is left where it is.
        if (found != Found::Ours && found != Found::Foreign && found != Found::New) {
            result.rows.clear();
            continue;
        }
        const bool immutable = (flags & SQLITE_OPEN_URI) != 0;
        result.verdict = Verdict::Unwritable;
        // Taken as immutable, the file was read without its log: writing to it now would mix the two.
        result.retryable = !IsReadOnlyCause(code) && !(immutable && logged);
        if (immutable && logged) result.why += "; its write-ahead log could not be read";
        result.unreadableRows = reader->unreadableRows_;
        return result;
    }
    return result;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Reopen(const std::string& path) {
    std::string why;
    int code = 0;
    std::unique_ptr<PrefsDatabase> database = Connect(path, SQLITE_OPEN_READWRITE, 0, path, why, code);
    Schema schema;
    if (!database || !database->ReadSchema(schema) || database->IsReadOnly()) return nullptr;
    if (schema.objects == 0 ? !database->CreateTable() : !schema.ours) return nullptr;
    return database->PrepareForWriting() ? std::move(database) : nullptr;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Connect(const std::string& name, int flags, int busyMs,
                                                      const std::string& path, std::string& why, int& code) {
    sqlite3* db = nullptr;
    code = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, PrefsLockLayer());
    if (code != SQLITE_OK) {
        why = PrefsLogText(db ? sqlite3_errmsg(db) : sqlite3_errstr(code), kVerdictLength);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db, path));
    sqlite3_extended_result_codes(db, 1);
    // While the file is on trial SQLite keeps its -wal and -shm files at close and does not fold the log
    // into the file: a store set aside goes exactly as it was.
    database->SetKeepCompanionFiles(true);
    database->busyMs_ = busyMs;
    sqlite3_busy_timeout(db, busyMs);
    return database;
}

PrefsDatabase::PrefsDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, put_, erase_, eraseAll_}) sqlite3_finalize(statement);
    checkpointer_.reset();
    sqlite3_close(db_);  // the last connection: folds the log into the file and removes it
}

bool PrefsDatabase::Fail(const std::string& why, int code) {
    why_ = PrefsLogText(why, kVerdictLength);
    lastCode_ = code;
    return false;
}

// SQLite's message, and for an I/O error what the system said: "disk I/O error" alone does not tell a
// full disk from a lock service that went away.
bool PrefsDatabase::SqliteFailed(int code) {
    std::string why = sqlite3_errmsg(db_);
    const int error = sqlite3_system_errno(db_);
    if (Primary(code) == SQLITE_IOERR && error != 0) why += std::string(": ") + std::strerror(error);
    return Fail(why, code);
}

bool PrefsDatabase::LastErrorIsInputOutput() const {
    return Primary(lastCode_) == SQLITE_IOERR || Primary(lastCode_) == SQLITE_PROTOCOL;
}

bool PrefsDatabase::Exec(const char* sql) {
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || SqliteFailed(code);
}

// Everything here only reads. A store whose rows can be read is Ours or Foreign; only one whose rows
// cannot be read is Damaged.
PrefsDatabase::Found PrefsDatabase::Inspect(Rows& rows) {
    rows.clear();
    unreadableRows_.clear();
    std::string verdict;
    Schema schema;
    if (!IntegrityVerdict(verdict) || !ReadSchema(schema)) return Failed();
    prefsIsView_ = schema.prefsIsView;
    if (schema.objects == 0 && verdict.empty()) return Found::New;
    if (!schema.hasPrefs) {
        Fail(verdict.empty() ? "the database has no preference table" : verdict, SQLITE_CORRUPT);
        return Found::Damaged;
    }
    if (!LoadRows(rows)) {
        rows.clear();
        Found found = Failed();
        if (found == Found::Damaged && !verdict.empty()) why_ = verdict;
        return found;
    }
    if (!verdict.empty()) {
        why_ = "it fails the integrity check (" + verdict + ")";
        return Found::Foreign;
    }
    if (!schema.ours) {
        why_ = schema.difference;
        return Found::Foreign;
    }
    return Found::Ours;
}

PrefsDatabase::Found PrefsDatabase::Failed() { return IsAboutContent(lastCode_) ? Found::Damaged : Found::Unreadable; }

void PrefsDatabase::SetKeepCompanionFiles(bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
}

// The full check, because it also compares each index with its table: the quick check passes a key index
// that points at other keys' rows, and every later write of such a key lands on another key's row. Its
// findings, one or many and each possibly of several lines, come back as one line.
bool PrefsDatabase::IntegrityVerdict(std::string& verdict) {
    Statement check;
    if (!Prepare("PRAGMA integrity_check(10)", &check.handle)) return false;
    std::string findings;
    int code;
    while ((code = sqlite3_step(check.handle)) == SQLITE_ROW) {
        std::string finding = ColumnText(check.handle, 0);
        if (finding != "ok") findings += (findings.empty() ? "" : "; ") + finding;
    }
    if (code != SQLITE_DONE) return SqliteFailed(code);
    verdict = PrefsLogText(findings, kVerdictLength);
    return true;
}

// This game's schema is its table, exactly as it makes it, with the key's own index and nothing else.
bool PrefsDatabase::ReadSchema(Schema& schema) {
    Statement select;
    if (!Prepare("SELECT type, name, sql FROM sqlite_schema", &select.handle)) return false;
    const std::string ourTable = std::string("CREATE TABLE prefs ") + kColumns;
    bool table = false;
    bool index = false;
    int code;
    while ((code = sqlite3_step(select.handle)) == SQLITE_ROW) {
        ++schema.objects;
        const std::string type = ColumnText(select.handle, 0);
        const std::string name = ColumnText(select.handle, 1);
        const std::string sql = ColumnText(select.handle, 2);
        std::string difference;
        if (name == "prefs" && (type == "table" || type == "view")) {
            schema.hasPrefs = true;
            schema.prefsIsView = type == "view";
            table = sql == ourTable;
            if (!table) difference = "its table is not this game's (" + PrefsLogText(sql, kVerdictLength) + ")";
        } else if (name == kKeyIndex && type == "index" && sql.empty()) {
            index = true;
        } else {
            difference = "it also holds the " + type + " " + PrefsLogText(name);
        }
        if (schema.difference.empty()) schema.difference = difference;
    }
    if (code != SQLITE_DONE) return SqliteFailed(code);
    if (schema.difference.empty() && table && !index) schema.difference = "its key has no index";
    schema.ours = table && index && schema.difference.empty();
    return true;
}

// Two processes that find the file empty at once are ordered by the write lock: the second finds the
// table the first made.
bool PrefsDatabase::CreateTable() {
    if (!UseWriteAheadLog() || !Exec("BEGIN IMMEDIATE")) return false;
    const std::string create = std::string("CREATE TABLE IF NOT EXISTS prefs ") + kColumns;
    if (Exec(create.c_str()) && Exec("COMMIT")) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsDatabase::PrepareForWriting() {
    if (!UseWriteAheadLog() || !PrepareWrites()) return false;
    SetKeepCompanionFiles(false);
    checkpointer_ = std::make_unique<PrefsCheckpointer>(path_);
    sqlite3_wal_hook(db_, &PrefsDatabase::AfterCommit, this);  // replaces SQLite's checkpoints inside commits
    // No other process writes the file (the data folder's lock keeps a second game out), but the store's
    // own checkpoint connection takes SQLite's locks for moments: a frame's commit waits that long at
    // most. A lock held longer leaves the frame's values pending; they go in with a later commit.
    busyMs_ = kCommitBusyMs;
    sqlite3_busy_timeout(db_, kCommitBusyMs);
    return true;
}

bool PrefsDatabase::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

// WAL: a commit appends to the log and never rewrites the file in place, so a crash at any moment leaves
// either the whole frame or none of it. synchronous=NORMAL: in WAL mode a commit then does not wait for
// the disk (the log is synced at checkpoints); a killed process loses nothing committed, and only a power
// cut can undo the last few commits — never half of one. A sync per frame would cost milliseconds.
//
// Switching a new file to WAL takes its exclusive lock. When two processes try at once SQLite refuses one
// of them at once rather than let both wait for each other, so the one refused waits here, within the
// time opening may wait.
bool PrefsDatabase::UseWriteAheadLog() {
    Statement mode;
    if (!Prepare("PRAGMA journal_mode=WAL", &mode.handle)) return false;
    int code;
    for (int waited = 0; IsBusy(code = sqlite3_step(mode.handle)) && waited < busyMs_; waited += kBusyRetryMs) {
        sqlite3_reset(mode.handle);
        std::this_thread::sleep_for(std::chrono::milliseconds(kBusyRetryMs));
    }
    if (code != SQLITE_ROW) return SqliteFailed(code);
    std::string journal = reinterpret_cast<const char*>(sqlite3_column_text(mode.handle, 0));
    if (journal != "wal") Log::Warning("Preference store: write-ahead log unavailable, journal mode is " + journal);
    // After a burst of writes the log is cut back to this size instead of keeping its largest size.
    return Exec("PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=4194304");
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

// From the table itself, not through an index that might disagree with it. A row no typed read can use
// is kept as PrefsUnreadable: its key is there, and the row stays on file as it is.
bool PrefsDatabase::LoadRows(Rows& rows) {
    Statement select;
    if (!Prepare(prefsIsView_ ? "SELECT key, type, value FROM prefs" : "SELECT key, type, value FROM prefs NOT INDEXED",
                 &select.handle))
        return false;
    int unreadable = 0;
    std::string examples;
    int code;
    while ((code = sqlite3_step(select.handle)) == SQLITE_ROW) {
        std::string key = ColumnText(select.handle, 0);
        std::string problem;
        PrefsValue value = ReadValue(select.handle, problem);
        if (!problem.empty() && ++unreadable <= 3) {
            if (!examples.empty()) examples += "; ";
            examples.append("\"").append(PrefsLogText(key)).append("\" ").append(problem);
        }
        rows.emplace_back(std::move(key), std::move(value));
    }
    if (code != SQLITE_DONE) return SqliteFailed(code);
    if (unreadable > 0)
        unreadableRows_ = std::to_string(unreadable) + (unreadable == 1 ? " row reads" : " rows read") +
                          " as missing and stay on file as they are: " + examples +
                          (unreadable > 3 ? "; and " + std::to_string(unreadable - 3) + " more" : "");
    return true;
}

bool PrefsDatabase::CopyRowsInto(const std::string& freshPath, int& copied) {
    Statement attach;
    if (!Prepare("ATTACH DATABASE ?1 AS fresh", &attach.handle)) return false;
    sqlite3_bind_text(attach.handle, 1, freshPath.c_str(), -1, SQLITE_TRANSIENT);
    if (!Run(attach.handle)) return false;
    const std::string create = std::string("CREATE TABLE fresh.prefs ") + kColumns;
    // Every row as it is stored, the rows no typed read can use too; only a row without a key or a type,
    // which the game's table cannot hold, stays behind (in the original, kept aside).
    const std::string copy = std::string(
                                 "INSERT INTO fresh.prefs (key, type, value) SELECT CAST(key AS TEXT), "
                                 "type, value FROM main.prefs") +
                             (prefsIsView_ ? "" : " NOT INDEXED") +
                             " WHERE key IS NOT NULL AND type IS NOT NULL ON CONFLICT (key) DO UPDATE SET type = "
                             "excluded.type, value = excluded.value";
    // No log for the new file, and synced at its commit: it is complete on disk before it replaces anything.
    bool copiedAll = Exec("PRAGMA fresh.journal_mode=DELETE") && Exec("PRAGMA fresh.synchronous=FULL") &&
                     Exec("BEGIN") && Exec(create.c_str()) && Exec(copy.c_str());
    copied = copiedAll ? sqlite3_changes(db_) : 0;
    copiedAll = copiedAll && Exec("COMMIT");
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "DETACH DATABASE fresh", nullptr, nullptr, nullptr);
    return copiedAll && FoldLogIn();
}

bool PrefsDatabase::FoldLogIn() {
    int logFrames = 0;
    int folded = 0;
    int code = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded);
    if (code != SQLITE_OK) return SqliteFailed(code);
    return logFrames == folded || Fail("its log could not be folded into it", SQLITE_BUSY);
}

bool PrefsDatabase::PrepareWrites() {
    return Prepare("BEGIN IMMEDIATE", &begin_) && Prepare("COMMIT", &commit_) && Prepare("ROLLBACK", &rollback_) &&
           Prepare(
               "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
               &put_) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", &erase_) && Prepare("DELETE FROM prefs", &eraseAll_);
}

bool PrefsDatabase::Prepare(const char* sql, sqlite3_stmt** statement) {
    int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (code != SQLITE_OK) return SqliteFailed(code);
    return true;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) return SqliteFailed(code);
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
    if (std::holds_alternative<PrefsUnreadable>(value)) return true;  // the file holds it already, as it is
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
