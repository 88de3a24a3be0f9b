#pragma once
#include <mutex>
#include <string>
#include <string_view>

namespace desktop {

// Analytics on the desktop: each event becomes one JSON line {"event": name, "time_ms": milliseconds
// since the epoch} appended to "analytics.jsonl" in the data folder. Something other than a regular file
// in its place (a folder, a FIFO, a device) is set aside (FileAside) with one error line and the events
// go to a fresh file. An event that cannot be appended all the same (a read-only file, a full disk) is
// lost, never the game: one error line says why, and again only when the reason changes, not at every
// event of a start.
class DesktopAnalytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    void LogEvent(std::string_view name);

private:
    static std::string Append(const std::string& path, const std::string& text);  // empty, or why not
    void SetAsideWhatIsNoFile(const std::string& path);
    std::mutex mutex_;  // keeps lines from two threads whole
    std::string lastFailure_;  // why the last event was lost, once reported; empty after an appended one
    bool setAsideTried_ = false;  // once per start: a folder that keeps it in place is not asked again
};

}  // namespace desktop
