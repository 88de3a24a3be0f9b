#include "platform/services/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct Failure {
    std::string path;
    DataFile::Call call = DataFile::Call::Open;
    int error = 0;
};

// Read on the download thread as well as the main thread.
std::mutex failureMutex;
Failure failure;

bool Fails(const std::string& path, DataFile::Call call) {
    std::lock_guard lock(failureMutex);
    if (failure.error == 0 || failure.call != call || failure.path != path) return false;
    errno = failure.error;
    return true;
}

int OpenForReading(const std::string& path) {
    if (Fails(path, DataFile::Call::Open)) return -1;
    // Not blocking: opening a FIFO would otherwise wait for a writer.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

ssize_t ReadSome(const std::string& path, int fd, char* into, size_t size) {
    if (Fails(path, DataFile::Call::Read)) return -1;
    return ::read(fd, into, size);
}

std::string SystemError(const std::string& what) { return what + " (" + std::strerror(errno) + ")"; }

// Closes the descriptor it holds when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // The close's own result: a write the system kept back may fail only there.
    bool Close() {
        const int held = fd;
        fd = -1;
        return ::close(held) == 0;
    }
};

DataFile::Contents Fault(DataFile::Outcome outcome, std::string why) {
    DataFile::Contents contents;
    contents.outcome = outcome;
    contents.why = std::move(why);
    return contents;
}

std::string WriteAll(const std::string& temporary, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return SystemError("cannot write " + temporary);
        if (written == 0) return "cannot write " + temporary + " (nothing was written)";
        bytes.remove_prefix(size_t(written));
    }
    return {};
}

std::string WriteTemporary(const std::string& temporary, std::string_view bytes, bool sync) {
    // Created here or not at all: a link, a FIFO or a file already at the name is never opened.
    Descriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.fd < 0) return SystemError("cannot create " + temporary);
    if (std::string why = WriteAll(temporary, file.fd, bytes); !why.empty()) return why;
    if (sync && ::fsync(file.fd) != 0) return SystemError("cannot sync " + temporary);
    if (!file.Close()) return SystemError("cannot write " + temporary);
    return {};
}

}  // namespace

DataFile::Contents DataFile::Read(const std::string& path, size_t maxBytes) {
    Descriptor file{OpenForReading(path)};
    if (file.fd < 0) {
        if (errno == ENOENT) return {};
        return Fault(Outcome::Unreadable, SystemError("cannot be opened"));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Fault(Outcome::Unreadable, SystemError("cannot be looked at"));
    if (!S_ISREG(info.st_mode)) return Fault(Outcome::NotAFile, "is not a regular file");
    Contents contents;
    // One byte over the cap tells a file that is too large from one that is just large enough.
    contents.bytes.resize(maxBytes < size_t(info.st_size) ? maxBytes + 1 : size_t(info.st_size) + 1);
    size_t length = 0;
    for (;;) {
        if (length == contents.bytes.size()) {
            if (length > maxBytes) break;
            contents.bytes.resize(std::min(maxBytes + 1, length * 2));  // the file grew while it was read
        }
        const ssize_t step = ReadSome(path, file.fd, contents.bytes.data() + length, contents.bytes.size() - length);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) return Fault(Outcome::Unreadable, SystemError("cannot be read"));
        if (step == 0) break;
        length += size_t(step);
    }
    if (length > maxBytes)
        return Fault(Outcome::TooLarge, "is larger than the " + std::to_string(maxBytes) + " bytes it may have");
    contents.bytes.resize(length);
    contents.outcome = Outcome::Read;
    return contents;
}

std::string DataFile::Replace(const std::string& path, const std::string& temporary, std::string_view bytes,
                              bool sync) {
    std::string why = WriteTemporary(temporary, bytes, sync);
    if (why.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) why = SystemError("cannot replace " + path);
    // Removes the name only: a link is never followed, and a folder there is left alone.
    if (!why.empty()) ::unlink(temporary.c_str());
    return why;
}

void DataFile::FailForTests(const std::string& path, Call call, int error) {
    std::lock_guard lock(failureMutex);
    failure = {path, call, error};
}

}  // namespace platform
