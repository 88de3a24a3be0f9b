#pragma once
#include <mutex>
#include <string>
#include <string_view>

namespace cloud {

// Analytics on the desktop: each event becomes one JSON line {"event": name, "time_ms": milliseconds
// since the epoch} appended to "analytics.jsonl" in the data folder. An event that cannot be appended is
// lost, never the game; the stand-in says why in one error line, and again only when the reason changes
// (a full disk, then a folder in the file's place), not at every event of a start.
class DesktopAnalytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    void LogEvent(std::string_view name);

private:
    static std::string Append(const std::string& path, const std::string& text);  // empty, or why not
    std::mutex mutex_;        // keeps lines from two threads whole
    std::string lastFailure_;  // why the last event was lost, once reported; empty after an appended one
};

}  // namespace cloud
