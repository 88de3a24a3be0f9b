#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/RotatingFile.h"

namespace desktop {

// Analytics on the desktop: each event becomes one JSON line {"event": name, "time_ms": milliseconds
// since the epoch} appended to "analytics.jsonl" in the data folder. An event's name comes from remote
// content (a promoted app's name), so it is cut to kMaxNameBytes at a UTF-8 character boundary; a cut
// event says so with "event_bytes", the length of the name it was given. The file is a RotatingFile of
// kMaxFileBytes: past that it goes to "analytics.jsonl.1" and a fresh file begins, so the events never
// take more than twice that. Something other than a regular file in its place (a folder, a FIFO, a
// device) is set aside (FileAside) with one error line and the events go to a fresh file. An event that
// cannot be appended all the same (a read-only file, a full disk) is lost, never the game: one error line
// says why, and again only when the reason changes, not at every event of a start.
class DesktopAnalytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr size_t kMaxNameBytes = 200;
    static constexpr uint64_t kMaxFileBytes = uint64_t{1024} * 1024;

    void LogEvent(std::string_view name);

    // `name` cut to at most kMaxNameBytes without splitting a UTF-8 character.
    static std::string_view CutName(std::string_view name);

private:
    std::mutex mutex_;  // the file is chosen under it; the file keeps its own lines whole
    std::optional<platform::RotatingFile> file_;  // in the data folder the events go to
};

}  // namespace desktop
