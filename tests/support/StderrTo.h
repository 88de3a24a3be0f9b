#pragma once
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace support {

// Points the process's stderr (file descriptor 2) at a file while it lives, so that a test can read what
// the terminal would have shown.
class StderrTo {
public:
    explicit StderrTo(const std::string& path) : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrTo() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::clearerr(stderr);
    }
    StderrTo(const StderrTo&) = delete;
    StderrTo& operator=(const StderrTo&) = delete;

private:
    int saved_;
};

}  // namespace support
