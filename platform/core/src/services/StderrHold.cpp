/*
 * Diverts the process's stderr descriptor into a temporary file, so that output is held back until
 * Show() copies it to the real stderr. Destruction without Show() drops what was held.
 */
#include "platform/services/StderrHold.h"

#include <unistd.h>

namespace platform {

StderrHold::StderrHold() : file_(std::tmpfile()) {
    if (!file_) return;
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0 && ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
}

StderrHold::~StderrHold() {
    Restore();
    if (file_) std::fclose(file_);
}

void StderrHold::Show() {
    // Must come first: with stderr still diverted, the copy below would go back into the file
    // being read.
    Restore();
    if (!file_) return;
    std::rewind(file_);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) std::fwrite(buffer, 1, n, stderr);
    std::fflush(stderr);
    std::fclose(file_);
    file_ = nullptr;
}

void StderrHold::Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}

}  // namespace platform
