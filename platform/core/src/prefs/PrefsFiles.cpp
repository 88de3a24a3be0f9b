/*
 * Sets a SQLite database aside, by moving or by copying it, and puts a freshly built file in its
 * place. A caller asks AsideName for a free name first, then hands it to MoveAside or CopyAside;
 * Replace comes after the copy, because it deletes the old log. Failures come back as false with
 * the reason in why. Copies are synced file first and folder last, so that they outlast a power
 * cut.
 */
#include "platform/prefs/PrefsFiles.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// The stamp is 16 characters long and counts whole seconds, so two calls within one second return
// the same text.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

// Reads errno when called, so it has to run before close() or any other call that may overwrite
// the failure's code.
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

bool SyncFile(int fd, const std::string& name, std::string& why) {
    if (fsync(fd) == 0) return true;
    why = Errno("cannot sync " + name);
    return false;
}

// A rename is on disk only once the folder that holds the names is synced.
bool SyncFolderOf(const std::string& path, std::string& why) {
    // A bare file name has an empty parent, which open() would refuse; "." stands in for it below.
    std::string folder = fs::path(path).parent_path().string();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = Errno("cannot open the folder of " + path);
        return false;
    }
    bool synced = SyncFile(fd, "the folder of " + path, why);
    close(fd);
    return synced;
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped. A result of
// 0 counts as failure, or the loop might never end.
bool WriteAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

bool CopyFile(const std::string& from, const std::string& to, std::string& why) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        why = Errno("cannot read " + from);
        return false;
    }
    // O_EXCL refuses a name that already exists, so the unlink at the end can only hit a file
    // created here.
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        why = Errno("cannot create " + to);
        close(in);
        return false;
    }
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) break;
        if (n < 0) {
            why = Errno("cannot read " + from);
            ok = false;
            break;
        }
        if (!WriteAll(out, buffer, size_t(n))) {
            why = Errno("cannot write " + to);
            ok = false;
            break;
        }
    }
    ok = ok && SyncFile(out, to, why);
    close(in);
    close(out);
    if (!ok) unlink(to.c_str());  // a partial copy of our own making
    return ok;
}

}  // namespace

// With the label "corrupt" the name is path.corrupt-STAMP, then path.corrupt-STAMP-2, -3 and so on
// while taken. A leftover "-wal" also makes a name taken, since SQLite would read it as the log of
// the file put there.
std::string PrefsFiles::AsideName(const std::string& path, std::string_view label) {
    std::string base = path + "." + std::string(label) + "-" + UtcStamp();
    std::string name = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(name, ignored) || fs::exists(name + "-wal", ignored); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// The database goes first: if that rename fails, nothing has moved. Companions that don't exist
// are skipped.
bool PrefsFiles::MoveAside(const std::string& path, const std::string& aside, std::string& why) {
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        why = "cannot move it to " + aside + ": " + error.message();
        return false;
    }
    for (const char* suffix : kCompanions) {
        if (!fs::exists(path + suffix, error)) continue;
        fs::rename(path + suffix, aside + suffix, error);
        if (error) {
            why = "cannot move " + path + suffix + " aside: " + error.message();
            return false;
        }
    }
    return true;
}

bool PrefsFiles::CopyAside(const std::string& path, const std::string& aside, std::string& why) {
    if (!CopyFile(path, aside, why)) return false;
    // Commits may still be in the log alone, so a copy without it could lack the newest rows. If
    // copying the log fails, the finished database copy goes too. The "-shm" file is left out
    // because SQLite rebuilds it from the log.
    if (HasLog(path) && !CopyFile(path + "-wal", aside + "-wal", why)) {
        unlink(aside.c_str());
        return false;
    }
    return SyncFolderOf(aside, why);
}

bool PrefsFiles::Replace(const std::string& fresh, const std::string& path, std::string& why) {
    // A log left here would sit beside the fresh file under the matching name, so it goes before
    // the rename. A file that is already missing is no failure.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (unlink((path + suffix).c_str()) != 0 && errno != ENOENT) {
            why = Errno("cannot remove " + path + suffix);
            return false;
        }
    }
    if (rename(fresh.c_str(), path.c_str()) != 0) {
        why = Errno("cannot rename " + fresh + " to " + path);
        return false;
    }
    return SyncFolderOf(path, why);
}

// A missing log sets error and an empty one has size 0; both mean there is nothing to copy.
bool PrefsFiles::HasLog(const std::string& path) {
    std::error_code error;
    auto size = fs::file_size(path + "-wal", error);
    return !error && size > 0;
}

}  // namespace platform
