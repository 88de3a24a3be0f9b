#pragma once
#include <mutex>
#include <string>
#include <string_view>

namespace cloud {

// Analytics on the desktop: each event becomes one JSON line {"event": name, "time_ms": milliseconds
// since the epoch} appended to "analytics.jsonl" in the data folder.
class DesktopAnalytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    void LogEvent(std::string_view name);

private:
    static std::string Append(const std::string& path, const std::string& text);  // empty, or why not
    std::mutex mutex_;  // keeps lines from two threads whole
};

}  // namespace cloud
