#include "platform/prefs/RotatingFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/prefs/FileAside.h"

namespace platform {

namespace {

// Closes the descriptor it holds when it goes.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

std::string SystemError() { return std::strerror(errno); }

// Only a regular file is appended to, and opening never waits: a FIFO or a device in its place is
// refused at once instead of stopping the game in open() or write().
std::string OpenForAppending(const std::string& path, OpenFile& file, struct stat& info) {
    file.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file.fd < 0) return SystemError();
    if (::fstat(file.fd, &info) != 0) return SystemError();
    return S_ISREG(info.st_mode) ? "" : "not a regular file";
}

}  // namespace

RotatingFile::RotatingFile(std::string path, uint64_t capBytes, std::string what, Report report)
    : path_(std::move(path)), cap_(capBytes), what_(std::move(what)), report_(std::move(report)) {}

bool RotatingFile::Append(std::string_view line) {
    std::lock_guard lock(mutex_);
    SetAsideWhatIsNoFile();
    const std::string why = Write(line);
    if (why == lastFailure_) return why.empty();
    lastFailure_ = why;
    if (!why.empty() && report_) report_("Cannot append to " + what_ + " " + path_ + ": " + why);
    return why.empty();
}

// The game writes this file, so a thing in its place that can never take a line goes aside for a fresh
// file. A symbolic link is not the game's to move: it stays, and the lines are refused.
void RotatingFile::SetAsideWhatIsNoFile() {
    struct stat info {};
    if (setAsideTried_ || ::lstat(path_.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return;
    setAsideTried_ = true;
    std::string why;
    const std::string aside = FileAside::Move(path_, why);
    if (!report_) return;
    std::string line = what_ + " " + path_ + " is not a regular file";
    line[0] = char(std::toupper(static_cast<unsigned char>(line[0])));
    report_(line + (aside.empty() ? "; it cannot be set aside: " + why : "; set aside as " + aside));
}

std::string RotatingFile::Write(std::string_view line) {
    if (line.size() > cap_) return "the line is longer than the file's cap of " + std::to_string(cap_) + " bytes";
    OpenFile file;
    struct stat info {};
    if (std::string why = OpenForAppending(path_, file, info); !why.empty()) return why;
    if (uint64_t(info.st_size) + line.size() > cap_) {
        // The line would take the file past its cap: the file becomes the old one, and the line begins
        // a fresh one. One that cannot be rolled over takes no more lines.
        if (std::rename(path_.c_str(), OldPath(path_).c_str()) != 0)
            return "cannot roll it over to " + OldPath(path_) + ": " + SystemError();
        ::close(std::exchange(file.fd, -1));
        if (std::string why = OpenForAppending(path_, file, info); !why.empty()) return why;
    }
    const ssize_t written = ::write(file.fd, line.data(), line.size());
    if (written == ssize_t(line.size())) return "";
    std::string why = written < 0 ? SystemError() : "the line was cut short";
    // Appending wrote at the end the file had: put it back there, so no half line stays.
    if (written > 0 && ::ftruncate(file.fd, info.st_size) != 0) return why + ", and half of it stays";
    return why;
}

}  // namespace platform
