#include "platform/prefs/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/services/Log.h"

namespace platform {

namespace {

// What the holder wrote into the lock file: its process id, or nothing yet.
std::string Holder(int fd) {
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string_view pid(text, n > 0 ? size_t(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.remove_suffix(1);
    return pid.empty() ? "" : " (process " + std::string(pid) + ")";
}

void WritePid(int fd) {
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        Log::Warning("Data folder lock: cannot write the process id into the lock file");
}

}  // namespace

DataFolderLock::Acquired DataFolderLock::Acquire(const std::string& folder) {
    const std::string path = folder + "/.lock";
    // Close-on-exec: a program the game starts must not inherit the lock and keep it past the game.
    // Never waiting: a FIFO in the lock file's place, opened for reading, would wait for a writer.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    const bool writable = fd >= 0;
    if (!writable) fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // someone else's, or a read-only folder
    if (fd < 0) {
        Log::Warning("Data folder " + folder + ": cannot open the lock file " + path + " (" + std::strerror(errno) +
                     "); a second game on this folder will not be stopped");
        return {std::unique_ptr<DataFolderLock>(new DataFolderLock(-1)), ""};
    }
    int locked;
    while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (locked != 0 && errno == EWOULDBLOCK) {
        std::string why = "the data folder " + folder + " is in use by another quellix" + Holder(fd);
        close(fd);
        return {nullptr, why};
    }
    if (locked != 0) {
        Log::Warning("Data folder " + folder + ": cannot lock " + path + " (" + std::strerror(errno) +
                     "); a second game on this folder will not be stopped");
        close(fd);
        return {std::unique_ptr<DataFolderLock>(new DataFolderLock(-1)), ""};
    }
    if (writable) WritePid(fd);
    return {std::unique_ptr<DataFolderLock>(new DataFolderLock(fd)), ""};
}

// Closing the file drops the lock. The file stays: removing it would let a game that opened it a moment
// earlier lock a file no longer in the folder.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace platform
