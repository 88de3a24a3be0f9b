/*
 * Appends each analytics event as one JSON line, opening and closing the file on every call, so no
 * event waits in a buffer for the next one.
 */
#include "game/config/cloud/DesktopAnalytics.h"

#include <chrono>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace cloud {

void DesktopAnalytics::LogEvent(std::string_view name) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    nlohmann::json line = {
        {"event", std::string(name)},
        {"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
    };
    std::string path = platform::Application::persistentDataPath() + "/" + fileName;
    std::lock_guard lock(mutex_);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // An event name is game text: replace broken UTF-8 rather than lose the event.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing here brings a write error to light before the stream closes; a failed open also
    // ends in this branch.
    if (!out.flush()) platform::Log::Error("Cannot append the analytics event to " + path);
}

}  // namespace cloud
