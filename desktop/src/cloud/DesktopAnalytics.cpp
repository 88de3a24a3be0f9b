#include "desktop/cloud/DesktopAnalytics.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace desktop {

namespace {

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string_view DesktopAnalytics::CutName(std::string_view name) {
    if (name.size() <= kMaxNameBytes) return name;
    size_t end = kMaxNameBytes;
    // Back to the first byte of the character the cut falls in; a run of stray continuation bytes is no
    // character, and is cut where the bound is.
    while (end > kMaxNameBytes - 3 && ContinuesACharacter(name[end])) --end;
    if (ContinuesACharacter(name[end])) end = kMaxNameBytes;
    return name.substr(0, end);
}

void DesktopAnalytics::LogEvent(std::string_view name) {
    const std::string_view kept = CutName(name);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    nlohmann::json line = {
        {"event", std::string(kept)},
        {"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
    };
    if (kept.size() < name.size()) line["event_bytes"] = name.size();
    std::string path = platform::Application::persistentDataPath() + "/" + fileName;
    // An event name is game text: replace broken UTF-8 rather than lose the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::lock_guard lock(mutex_);
    if (!file_ || file_->path() != path)
        file_.emplace(path, kMaxFileBytes, "the analytics file", [](const std::string& problem) {
            platform::Log::Error(problem, platform::Log::Channel::Diagnostic);
        });
    file_->Append(text);
}

}  // namespace desktop
