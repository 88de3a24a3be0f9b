// Store files the game finds in a hostile state: read-only in every way the system allows, on a full disk,
// with an index that disagrees with its table, with a schema that is not the game's, cut to one byte, or
// opened by two processes at once. Whatever the store does with such a file, the rows the file held are
// never lost: each case ends by reading the original file with SQLite directly.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefsStore.h"
#include "platform/services/LogCapture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr const char* kGameSchema = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kGameRows =
    "INSERT INTO prefs (key, type, value) VALUES ('NowScore', 1, 120), ('BestScore', 1, 900), "
    "('Volume', 2, 0.25), ('BoardGame', 3, '3;-1|-1;2')";

// What a case found wrong, collected in the process that ran it.
struct Checks {
    std::string skipped;
    std::vector<std::string> problems;
    void Expect(bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    }
};

struct Row {
    int type;
    std::string value;  // as SQLite's quote() writes it
    bool operator==(const Row&) const = default;
};
using Rows = std::map<std::string, Row>;

std::string Describe(const std::optional<Rows>& rows) {
    if (!rows) return "(no prefs rows)";
    std::string text;
    for (const auto& [key, row] : *rows) text += key + "=" + std::to_string(row.type) + ":" + row.value + " ";
    return text;
}

// The rows of the file as SQLite itself reads them, without the game's code; none when there is no prefs.
// The connection may write, like any ordinary user of the file, so that it leaves no -wal or -shm behind.
std::optional<Rows> ReadRows(const std::string& file) {
    sqlite3* db = nullptr;
    std::optional<Rows> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(key AS TEXT), type, quote(value) FROM prefs", -1, &select, nullptr) ==
            SQLITE_OK) {
            rows.emplace();
            int code;
            while ((code = sqlite3_step(select)) == SQLITE_ROW)
                (*rows)[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                    Row{sqlite3_column_int(select, 1), reinterpret_cast<const char*>(sqlite3_column_text(select, 2))};
            if (code != SQLITE_DONE) rows.reset();
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

void Sql(const std::string& file, const std::string& sql, Checks& check) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        check.problems.push_back("building the file: " + std::string(error ? error : "?") + " in " + sql);
    sqlite3_free(error);
    sqlite3_close(db);
}

int64_t SqlNumber(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* select = nullptr;
    int64_t number = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) == SQLITE_OK && sqlite3_step(select) == SQLITE_ROW)
        number = sqlite3_column_int64(select, 0);
    sqlite3_finalize(select);
    sqlite3_close(db);
    return number;
}

std::string SqlText(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* select = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) == SQLITE_OK && sqlite3_step(select) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return text;
}

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The store's one folder: the store file and everything the store or a case puts next to it.
struct Scene {
    std::string folder;
    std::string path;
    std::string filler;  // fills the disk in the full-disk cases

    // The files set aside with this label ("corrupt", "original"), without their -wal and -shm.
    std::vector<std::string> Aside(const std::string& label) const {
        std::vector<std::string> names;
        const std::string prefix = "prefs.db." + label + "-";
        for (auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
                names.push_back(entry.path().string());
        }
        return names;
    }
    size_t AsideCount() const { return Aside("corrupt").size() + Aside("original").size(); }
};

// Made with the game's own code, as a player's store is.
void GameStore(const Scene& s, Checks& check) {
    auto store = PrefsStore::Open(s.path);
    store->SetInt("NowScore", 120);
    store->SetInt("BestScore", 900);
    store->SetFloat("Volume", 0.25f);
    store->SetString("BoardGame", "3;-1|-1;2");
    check.Expect(store->Commit() && store->persistent(), "the game store could not be made");
}

std::string SetAttribute(const std::string& file, int flag, bool on) {
    int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) return std::string("cannot open ") + file + ": " + std::strerror(errno);
    int flags = 0;
    std::string why;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        why = std::string("the file system does not report file attributes: ") + std::strerror(errno);
    } else {
        flags = on ? flags | flag : flags & ~flag;
        if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            why = std::string("cannot change the file's attributes: ") + std::strerror(errno);
    }
    close(fd);
    return why;
}

std::string FillDisk(Scene& s) {
    s.filler = s.folder + "/filler";
    int fd = open(s.filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return std::string("cannot create the filler: ") + std::strerror(errno);
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {}
    int error = errno;
    close(fd);
    return error == ENOSPC ? "" : std::string("the filler stopped on ") + std::strerror(error);
}

enum class Setting {
    AsIs,
    Unprivileged,  // the case runs as an ordinary user, for whom file modes count
    SmallDisk,  // the folder is a small file system of the case's own, so that it can fill up
};

enum class Verdict {
    ReadOnly,  // the rows are read, changes stay in memory, the file is left exactly as it was
    Pending,  // the rows are read, changes stay pending until the file can be written again
    Rebuilt,  // the rows are copied into a fresh store; the original is kept aside, byte for byte
    SetAside,  // nothing readable: the file is set aside as it was and a fresh store is used
    LeftAlone,  // not readable for a reason outside the file: it stays as it is, the store is in memory
    Shared,  // two processes open the store at once: both use it, nothing is set aside
};

struct HostileStore {
    const char* name;
    Setting setting;
    std::string sql;  // makes the file on its own, in WAL mode; else make does
    void (*make)(Scene&, Checks&) = nullptr;
    // The hostile environment: made after the file (or after the store has opened it) and undone at the
    // end. harden returns why it cannot be made here, if it cannot.
    std::string (*harden)(Scene&) = nullptr;
    void (*soften)(Scene&) = nullptr;
    Verdict verdict = Verdict::Rebuilt;
    bool hardenWhileOpen = false;
};

void PrintTo(const HostileStore& c, std::ostream* out) { *out << c.name; }

void MakeGame(Scene& s, Checks& check) { GameStore(s, check); }
void MakeOneByte(Scene& s, Checks&) { std::ofstream(s.path, std::ios::binary) << 'x'; }

// The table's own rows are right, but its key index points each key at another key's row. SQLite's
// quick check sees two sound trees and passes the file.
void MakeIndexAtOddsWithTable(Scene& s, Checks& check) {
    Sql(s.path,
        std::string("PRAGMA journal_mode=WAL; ") + kGameSchema + "; " + kGameRows +
            "; CREATE TABLE shadow (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
            "INSERT INTO shadow (rowid, key, type, value) VALUES (3, 'NowScore', 1, 0), (4, 'BestScore', 1, 0),"
            "(1, 'Volume', 1, 0), (2, 'BoardGame', 1, 0);",
        check);
    const std::string root = "SELECT rootpage FROM sqlite_schema WHERE name = ";
    int64_t prefsIndex = SqlNumber(s.path, root + "'sqlite_autoindex_prefs_1'");
    int64_t shadowIndex = SqlNumber(s.path, root + "'sqlite_autoindex_shadow_1'");
    Sql(s.path,
        "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET rootpage = " + std::to_string(shadowIndex) +
            " WHERE name = 'sqlite_autoindex_prefs_1'; UPDATE sqlite_schema SET rootpage = " +
            std::to_string(prefsIndex) + " WHERE name = 'sqlite_autoindex_shadow_1';",
        check);
    Sql(s.path, "DROP TABLE shadow", check);
    check.Expect(SqlText(s.path, "PRAGMA quick_check") == "ok", "the damaged index must pass the quick check");
    check.Expect(SqlText(s.path, "PRAGMA integrity_check") != "ok", "the damaged index must fail the full check");
}

std::string FileMode0444(Scene& s) { return chmod(s.path.c_str(), 0444) == 0 ? "" : "chmod failed"; }
void FileMode0644(Scene& s) { chmod(s.path.c_str(), 0644); }
std::string FolderMode0555(Scene& s) { return chmod(s.folder.c_str(), 0555) == 0 ? "" : "chmod failed"; }
void FolderMode0755(Scene& s) { chmod(s.folder.c_str(), 0755); }
std::string FileMode0000(Scene& s) { return chmod(s.path.c_str(), 0) == 0 ? "" : "chmod failed"; }
std::string Immutable(Scene& s) { return SetAttribute(s.path, FS_IMMUTABLE_FL, true); }
void Mutable(Scene& s) { SetAttribute(s.path, FS_IMMUTABLE_FL, false); }
std::string AppendOnly(Scene& s) { return SetAttribute(s.path, FS_APPEND_FL, true); }
void NotAppendOnly(Scene& s) { SetAttribute(s.path, FS_APPEND_FL, false); }
void FreeDisk(Scene& s) { unlink(s.filler.c_str()); }

class PrefsHostileStoreTest : public ::testing::TestWithParam<HostileStore> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/prefs-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        scene.folder = pattern;
        scene.path = scene.folder + "/prefs.db";
        chmod(pattern, 0755);
    }
    // Whatever a case left behind may be read-only or immutable: undo that before removing it.
    void TearDown() override {
        chmod(scene.folder.c_str(), 0755);
        for (auto& entry : fs::directory_iterator(scene.folder)) {
            SetAttribute(entry.path(), FS_IMMUTABLE_FL | FS_APPEND_FL, false);
            chmod(entry.path().c_str(), 0644);
        }
        fs::remove_all(scene.folder);
    }
    Scene scene;
};

// Runs a case in a child process of its own, so that it may give up root or mount a file system without
// touching the test process; its findings come back through a pipe, one per line.
Checks InChild(const std::function<void(Checks&)>& body) {
    int out[2];
    Checks result;
    if (pipe(out) != 0) {
        result.problems.push_back("no pipe");
        return result;
    }
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        Checks check;
        body(check);
        std::string report = check.skipped.empty() ? "" : "SKIP " + check.skipped + "\n";
        for (const std::string& problem : check.problems) report += problem + "\n";
        for (size_t done = 0; done < report.size();) {
            ssize_t n = write(out[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        _exit(0);
    }
    close(out[1]);
    std::string report;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) report.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result.problems.push_back("the case's process died (status " + std::to_string(status) + ")");
    size_t start = 0;
    for (size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = report.substr(start, end - start);
        if (line.rfind("SKIP ", 0) == 0)
            result.skipped = line.substr(5);
        else
            result.problems.push_back(line);
    }
    return result;
}

// The setting's own file system, before anything is made in it.
std::string EnterSmallDisk(const Scene& s) {
    if (geteuid() != 0) return "mounting a small file system needs root";
    if (unshare(CLONE_NEWNS) != 0) return std::string("no private mount namespace: ") + std::strerror(errno);
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    if (mount("tmpfs", s.folder.c_str(), "tmpfs", 0, "size=512k,mode=0755") != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return "";
}

// As root, file modes do not stop writes: the case then runs as nobody, owning the folder.
std::string BecomeUnprivileged(const Scene& s) {
    if (geteuid() != 0) return "";
    for (auto& entry : fs::recursive_directory_iterator(s.folder)) chown(entry.path().c_str(), kNobody, kNobody);
    chown(s.folder.c_str(), kNobody, kNobody);
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
        return std::string("cannot become an unprivileged user: ") + std::strerror(errno);
    return "";
}

void ExpectHolds(const PrefsStore& store, const Rows& rows, Checks& check) {
    for (const auto& [key, row] : rows) {
        bool holds = false;
        if (row.type == 1) holds = std::to_string(store.GetInt(key, -7)) == row.value;
        if (row.type == 2) holds = store.GetFloat(key, -7.0f) == std::stof(row.value);
        if (row.type == 3) holds = "'" + store.GetString(key, "?") + "'" == row.value;
        check.Expect(holds, "the store does not read " + key + " as " + row.value);
    }
}

// The change a case makes once the store is open; each hostile schema would refuse or misplace a part.
void Play(PrefsStore& store) {
    store.SetInt("NowScore", 900);
    store.SetString("PlayerNameLong", "quellix");
}
Rows Played(Rows rows) {
    rows["NowScore"] = Row{1, "900"};
    rows["PlayerNameLong"] = Row{3, "'quellix'"};
    return rows;
}

int LineCount(const LogCapture& log) { return static_cast<int>(log.Lines().size()); }

bool SomeLineNames(const LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Two processes open the store at the same moment; each writes a key of its own.
void RaceTwoInstances(const Scene& s, Checks& check) {
    for (int round = 0; round < 10 && check.problems.empty(); ++round) {
        for (const char* suffix : {"", "-wal", "-shm"}) unlink((s.path + suffix).c_str());
        int go[2];
        if (pipe(go) != 0) return;
        pid_t racers[2];
        for (int k = 0; k < 2; ++k) {
            racers[k] = fork();
            if (racers[k] == 0) {
                close(go[1]);
                char byte;
                if (read(go[0], &byte, 1) != 0) _exit(3);
                LogCapture quiet;  // a commit that meets the other's lock says so, and the next frame retries
                auto store = PrefsStore::Open(s.path);
                store->SetInt("Instance" + std::to_string(k), k + 1);
                for (int frame = 0; frame < 1000 && !store->Commit(); ++frame) usleep(1000);
                _exit(store->pendingChanges() == 0 && store->persistent() ? 0 : 1);
            }
        }
        close(go[0]);
        close(go[1]);  // both start now
        for (pid_t racer : racers) {
            int status = 0;
            waitpid(racer, &status, 0);
            check.Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0, "an instance could not use the store");
        }
        std::optional<Rows> rows = ReadRows(s.path);
        check.Expect(rows == Rows{{"Instance0", Row{1, "1"}}, {"Instance1", Row{1, "2"}}},
                     "round " + std::to_string(round) + ": the store holds " + Describe(rows));
        check.Expect(s.AsideCount() == 0, "round " + std::to_string(round) + ": a store was set aside");
    }
}

void RunCase(const HostileStore& c, Scene& s, Checks& check) {
    auto skip = [&](const std::string& why) {
        check.skipped = why;
        return true;
    };
    if (c.setting == Setting::SmallDisk) {
        if (std::string why = EnterSmallDisk(s); !why.empty() && skip(why)) return;
    }
    if (c.verdict == Verdict::Shared) return RaceTwoInstances(s, check);

    if (c.make)
        c.make(s, check);
    else
        Sql(s.path, "PRAGMA journal_mode=WAL; " + c.sql, check);
    const std::optional<Rows> original = ReadRows(s.path);
    const std::string originalBytes = ReadBytes(s.path);
    if (c.setting == Setting::Unprivileged) {
        if (std::string why = BecomeUnprivileged(s); !why.empty() && skip(why)) return;
    }
    if (c.harden && !c.hardenWhileOpen) {
        if (std::string why = c.harden(s); !why.empty() && skip(why)) return;
    }
    {
        LogCapture log;
        auto store = PrefsStore::Open(s.path);
        if (original && c.verdict != Verdict::LeftAlone) ExpectHolds(*store, *original, check);
        if (c.hardenWhileOpen) {
            if (std::string why = c.harden(s); !why.empty() && skip(why)) return;
        }
        Play(*store);
        bool committed = store->Commit();
        switch (c.verdict) {
            case Verdict::ReadOnly:
                check.Expect(committed && !store->persistent(), "a read-only store must keep changes in memory");
                check.Expect(store->GetInt("NowScore", 0) == 900, "the change is not kept in memory");
                check.Expect(LineCount(log) == 1 && SomeLineNames(log, s.path) && SomeLineNames(log, "in memory"),
                             "expected one line saying the changes stay in memory");
                break;
            case Verdict::Pending:
                check.Expect(!committed && !store->Commit() && store->pendingChanges() == 2,
                             "a store that cannot be written must keep the changes pending");
                check.Expect(log.Texts(LogCapture::Level::Error).size() == 1, "expected one error line");
                c.soften(s);
                check.Expect(store->Commit() && store->persistent(), "the commit after the disk has room failed");
                check.Expect(LineCount(log) == 2 && log.Texts(LogCapture::Level::Info).size() == 1,
                             "expected one line for the failure and one for the recovery");
                break;
            case Verdict::Rebuilt:
                check.Expect(committed && store->persistent(), "the rebuilt store does not take commits");
                check.Expect(LineCount(log) == 1 && SomeLineNames(log, s.path) && s.Aside("original").size() == 1 &&
                                 SomeLineNames(log, s.Aside("original")[0]),
                             "expected one line naming the store and where the original went");
                break;
            case Verdict::SetAside:
                check.Expect(committed && store->persistent(), "the fresh store does not take commits");
                check.Expect(LineCount(log) == 1 && log.Texts(LogCapture::Level::Error).size() == 1 &&
                                 s.Aside("corrupt").size() == 1,
                             "expected one error line and one file set aside");
                break;
            case Verdict::LeftAlone:
                check.Expect(committed && !store->persistent() && store->GetInt("NowScore", 0) == 900,
                             "a store that cannot be read must keep the changes in memory");
                check.Expect(LineCount(log) == 1 && SomeLineNames(log, s.path), "expected one line naming the store");
                break;
            case Verdict::Shared: break;
        }
        for (const auto& line : log.Lines())
            check.Expect(line.text.find('\n') == std::string::npos, "a log line spans lines: " + line.text);
    }
    if (c.soften && c.verdict != Verdict::Pending) c.soften(s);

    // Afterwards, with SQLite directly: the original's rows are all there.
    const std::optional<Rows> now = ReadRows(s.path);
    switch (c.verdict) {
        case Verdict::ReadOnly:
        case Verdict::LeftAlone:
            check.Expect(now == original, "the file now holds " + Describe(now) + " instead of " + Describe(original));
            check.Expect(ReadBytes(s.path) == originalBytes && s.AsideCount() == 0, "the read-only file was changed");
            break;
        case Verdict::Pending:
            check.Expect(original && now == Played(*original), "the file holds " + Describe(now));
            check.Expect(s.AsideCount() == 0, "a store that was only short of room was set aside");
            break;
        case Verdict::Rebuilt: {
            std::vector<std::string> aside = s.Aside("original");
            check.Expect(aside.size() == 1 && s.Aside("corrupt").empty(), "expected the original aside, once");
            if (aside.size() != 1) break;
            check.Expect(ReadBytes(aside[0]) == originalBytes, "the original aside is not the original's bytes");
            check.Expect(ReadRows(aside[0]) == original, "the original aside reads " + Describe(ReadRows(aside[0])));
            check.Expect(original && now == Played(*original), "the rebuilt store holds " + Describe(now));
            check.Expect(SqlText(s.path, "PRAGMA integrity_check") == "ok", "the rebuilt store fails the check");
            LogCapture quiet;
            PrefsStore::Open(s.path);
            check.Expect(LineCount(quiet) == 0, "the rebuilt store is not accepted as it is");
            break;
        }
        case Verdict::SetAside: {
            std::vector<std::string> aside = s.Aside("corrupt");
            check.Expect(aside.size() == 1 && ReadBytes(aside[0]) == originalBytes,
                         "the file set aside is not the file");
            check.Expect(now == Played({}), "the fresh store holds " + Describe(now));
            break;
        }
        case Verdict::Shared: break;
    }
}

TEST_P(PrefsHostileStoreTest, KeepsEveryRowTheFileHeld) {
    const HostileStore& c = GetParam();
    Checks outcome = InChild([&](Checks& check) { RunCase(c, scene, check); });
    if (!outcome.skipped.empty()) GTEST_SKIP() << outcome.skipped;
    std::string problems;
    for (const std::string& problem : outcome.problems) problems += "\n  " + problem;
    EXPECT_TRUE(outcome.problems.empty()) << problems;
}

// The game's schema with its rows, then more.
std::string GameTable(const std::string& more = "") {
    return std::string(kGameSchema) + "; " + kGameRows + "; " + more;
}
// Another table of the game's rows.
std::string OtherTable(const std::string& schema) { return schema + "; " + kGameRows; }

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsHostileStoreTest,
    ::testing::Values(
        HostileStore{"ReadOnlyByFileMode", Setting::Unprivileged, "", MakeGame, FileMode0444, FileMode0644,
                     Verdict::ReadOnly},
        HostileStore{"ReadOnlyByFolderMode", Setting::Unprivileged, "", MakeGame, FolderMode0555, FolderMode0755,
                     Verdict::ReadOnly},
        HostileStore{"UnreadableByFileMode", Setting::Unprivileged, "", MakeGame, FileMode0000, FileMode0644,
                     Verdict::LeftAlone},
        HostileStore{"Immutable", Setting::AsIs, "", MakeGame, Immutable, Mutable, Verdict::ReadOnly},
        HostileStore{"AppendOnly", Setting::AsIs, "", MakeGame, AppendOnly, NotAppendOnly, Verdict::ReadOnly},
        HostileStore{"DiskFullAtOpen", Setting::SmallDisk, "", MakeGame, FillDisk, FreeDisk, Verdict::Pending},
        HostileStore{"DiskFullWhilePlaying", Setting::SmallDisk, "", MakeGame, FillDisk, FreeDisk, Verdict::Pending,
                     true},
        HostileStore{"IndexAtOddsWithTable", Setting::AsIs, "", MakeIndexAtOddsWithTable},
        HostileStore{"ExtraNotNullColumn", Setting::AsIs,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, owner TEXT "
                     "NOT NULL); INSERT INTO prefs VALUES ('NowScore', 1, 120, 'me'), ('BestScore', 1, 900, 'me'), "
                     "('BoardGame', 3, '3;-1|-1;2', 'me')"},
        HostileStore{"StrictTypes", Setting::AsIs,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value INTEGER) "
                     "STRICT; INSERT INTO prefs VALUES ('NowScore', 1, 120), ('BestScore', 1, 900)"},
        HostileStore{"TriggerRaises", Setting::AsIs,
                     GameTable("CREATE TRIGGER frozen BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'frozen'); "
                               "END; CREATE TRIGGER frozen_too BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, "
                               "'frozen'); END")},
        HostileStore{"TriggerDeletes", Setting::AsIs,
                     GameTable("CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> "
                               "NEW.key; END")},
        HostileStore{"CheckConstraint", Setting::AsIs,
                     OtherTable("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL CHECK (length(key) <= 9), type "
                                "INTEGER NOT NULL, value)")},
        HostileStore{"IntegerKey", Setting::AsIs,
                     "CREATE TABLE prefs (key INTEGER PRIMARY KEY, type INTEGER NOT NULL, value); INSERT INTO prefs "
                     "VALUES (1, 1, 120), (2, 3, '3;-1|-1;2')"},
        HostileStore{"MissingIndex", Setting::AsIs,
                     OtherTable("CREATE TABLE prefs (key TEXT NOT NULL, type INTEGER NOT NULL, value)")},
        HostileStore{"ExtraUniqueIndex", Setting::AsIs,
                     GameTable("CREATE UNIQUE INDEX one_per_value ON prefs (value)")},
        HostileStore{"ViewNamedPrefs", Setting::AsIs,
                     "CREATE TABLE saved (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value); INSERT INTO "
                     "saved VALUES ('NowScore', 1, 120), ('BestScore', 1, 900), ('BoardGame', 3, '3;-1|-1;2'); "
                     "CREATE VIEW prefs AS SELECT key, type, value FROM saved"},
        HostileStore{"OneByte", Setting::AsIs, "", MakeOneByte, nullptr, nullptr, Verdict::SetAside},
        HostileStore{"TwoInstancesAtOnce", Setting::AsIs, "", nullptr, nullptr, nullptr, Verdict::Shared}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
