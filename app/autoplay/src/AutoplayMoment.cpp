/*
 * Publishes the bot's current moment as a single line in a file, rewritten from offset 0 when the
 * name changes. Once an open or a write has failed, fd_ is negative and Enter does nothing more.
 */
#include "app/autoplay/AutoplayMoment.h"

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/services/Log.h"

namespace app {

AutoplayMoment::AutoplayMoment(const std::string& path) {
    if (path.empty()) return;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        platform::Log::Warning("Autoplay: cannot keep the bot's moment in " + path + ": " + std::strerror(errno));
}

AutoplayMoment::~AutoplayMoment() {
    if (fd_ >= 0) ::close(fd_);
}

void AutoplayMoment::Enter(const char* name) {
    if (fd_ < 0 || name == current_) return;
    current_ = name;
    char line[kWidth];
    std::memset(line, ' ', kWidth);
    // A fixed-width line of spaces and a newline, rewritten in place: no terminating zero.
    std::memcpy(line, name, std::min(std::strlen(name), kWidth - 1));  // NOLINT(bugprone-not-null-terminated-result)
    line[kWidth - 1] = '\n';
    // Writing the full width replaces the whole old line, so "aim" leaves no tail of
    // "interstitial"; a short write counts as a failure too.
    if (::pwrite(fd_, line, kWidth, 0) != ssize_t(kWidth)) {
        platform::Log::Warning(std::string("Autoplay: cannot write the bot's moment: ") + std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace app
