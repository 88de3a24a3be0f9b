#include "desktop/cloud/DesktopAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/prefs/FileAside.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace desktop {

void DesktopAnalytics::LogEvent(std::string_view name) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    nlohmann::json line = {
        {"event", std::string(name)},
        {"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
    };
    std::string path = platform::Application::persistentDataPath() + "/" + fileName;
    // An event name is game text: replace broken UTF-8 rather than lose the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::lock_guard lock(mutex_);
    SetAsideWhatIsNoFile(path);
    const std::string why = Append(path, text);
    if (why == lastFailure_) return;
    lastFailure_ = why;
    if (!why.empty()) platform::Log::Error("Cannot append the analytics event to " + path + ": " + why);
}

// The game writes this file, so a thing in its place that can never take a line goes aside for a fresh file.
void DesktopAnalytics::SetAsideWhatIsNoFile(const std::string& path) {
    struct stat info {};
    if (setAsideTried_ || ::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return;
    setAsideTried_ = true;
    std::string why;
    const std::string aside = platform::FileAside::Move(path, why);
    platform::Log::Error("The analytics file " + path + " is not a regular file" +
                         (aside.empty() ? "; it cannot be set aside: " + why : "; set aside as " + aside));
}

// Only a regular file is appended to: opened without blocking, so a FIFO or a device in its place is
// refused at once instead of stopping the game in open() or write(). One write of the whole line, so a
// line is never interleaved with another writer's.
std::string DesktopAnalytics::Append(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    std::string why;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n != ssize_t(text.size())) why = n < 0 ? std::strerror(errno) : "the line was cut short";
    }
    ::close(fd);
    return why;
}

}  // namespace desktop
