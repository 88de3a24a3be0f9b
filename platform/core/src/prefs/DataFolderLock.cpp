#include "platform/prefs/DataFolderLock.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/services/Log.h"

namespace platform {

namespace {

// The process id in the lock file's first line, when it names a process that is alive; 0 otherwise.
pid_t LivePid(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string_view line(text, n > 0 ? size_t(n) : 0);
    line = line.substr(0, line.find('\n'));
    int pid = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), pid);
    if (error != std::errc() || end != line.data() + line.size() || pid <= 0) return 0;
    return kill(pid, 0) == 0 || errno == EPERM ? pid_t(pid) : 0;
}

// Who holds the lock, for the line a second start gives. The holder writes its id just after taking the
// lock, so a start in the same moment can find the file still empty, or still holding the id of a game
// that ended: it looks again for a short while before it gives up on naming the holder.
std::string Holder(int fd) {
    constexpr auto kPatience = std::chrono::seconds(2);
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (const pid_t pid = LivePid(fd); pid != 0) return " (process " + std::to_string(pid) + ")";
        if (std::chrono::steady_clock::now() >= giveUp) return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The id goes over the start of the old one and the rest is cut off after, so the file is never empty
// while the lock is held: a reader sees the old first line or the new one, never nothing.
void WritePid(int fd) {
    std::string pid = std::to_string(getpid()) + "\n";
    if (pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size()) || ftruncate(fd, off_t(pid.size())) != 0)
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
