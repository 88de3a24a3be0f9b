#include "desktop/notify/ReminderFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <unistd.h>

#include "platform/services/DataFile.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

namespace desktop {

using namespace game;
using namespace game::notify;

namespace {

using nlohmann::json;

std::atomic<unsigned> saves{0};

// The writer's process id in a temporary file's name ("<file>.new-<pid>-<n>"), or 0 for another name.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(first, last, writer);
    return error == std::errc{} && end != first && end != last && *end == '-' ? writer : 0;
}

// A game killed between writing its temporary file and renaming it leaves that file behind. Each save
// removes those of writers that no longer run, so that crashes never pile files up in the data folder;
// a running writer's file is its own to finish.
void RemoveFilesOfDeadWriters(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".new-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const pid_t writer = WriterOf(entry.path().filename().string(), prefix);
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), error);
    }
}

json ToJson(const Reminder& r) {
    const float* c = r.smallIconColour;
    return {{"id", r.id},
            {"scheduled_at", r.scheduledAt},
            {"due_at", r.dueAt},
            {"delay_hours", r.delayHours},
            {"title", r.title},
            {"message", r.message},
            {"ticker", r.ticker},
            {"sound", r.sound},
            {"vibration", r.vibration},
            {"light", r.light},
            {"small_icon", r.smallIcon},
            {"small_icon_colour", {c[0], c[1], c[2], c[3]}},
            {"large_icon", r.largeIcon}};
}

// The entry as a reminder; nothing when a field is missing or of the wrong type (json throws then).
std::optional<Reminder> FromJson(const json& entry) {
    try {
        Reminder r;
        r.id = entry.at("id").get<int32_t>();
        r.scheduledAt = entry.at("scheduled_at").get<int64_t>();
        r.dueAt = entry.at("due_at").get<int64_t>();
        r.delayHours = entry.at("delay_hours").get<int32_t>();
        r.title = entry.at("title").get<std::string>();
        r.message = entry.at("message").get<std::string>();
        r.ticker = entry.at("ticker").get<std::string>();
        r.sound = entry.at("sound").get<bool>();
        r.vibration = entry.at("vibration").get<bool>();
        r.light = entry.at("light").get<bool>();
        r.smallIcon = entry.at("small_icon").get<std::string>();
        const json& colour = entry.at("small_icon_colour");
        if (!colour.is_array() || colour.size() != 4) return std::nullopt;
        for (int i = 0; i < 4; ++i) r.smallIconColour[i] = colour.at(i).get<float>();
        r.largeIcon = entry.at("large_icon").get<std::string>();
        return r;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// A day of reminders is a few kilobytes: a file far larger is not one the game wrote.
constexpr size_t kMaxFileBytes = size_t{4} * 1024 * 1024;

// The file's text; nothing when there is no file, or, with `unusable` or `unreadable` set, when what is
// there is no file of reminders or could not be read for a reason that is not its content.
std::optional<std::string> ReadText(const std::string& path, ReminderFile::Contents& contents) {
    platform::DataFile::Contents file = platform::DataFile::Read(path, kMaxFileBytes);
    switch (file.outcome) {
        case platform::DataFile::Outcome::Read: return std::move(file.bytes);
        case platform::DataFile::Outcome::Missing: return std::nullopt;
        case platform::DataFile::Outcome::Unreadable: contents.unreadable = file.why; return std::nullopt;
        default: contents.unusable = file.why; return std::nullopt;
    }
}

// Why the file at `path` must not be replaced, or empty: its owner made it read-only, or the system
// keeps it from changing (an immutable file, a read-only file system).
std::string KeptFromChanging(const std::string& path) {
    if (::access(path.c_str(), W_OK) == 0 || errno == ENOENT) return {};
    return path + " cannot be changed (" + std::strerror(errno) + ")";
}

}  // namespace

ReminderFile::Contents ReminderFile::Read(const std::string& path) {
    Contents contents;
    const std::optional<std::string> text = ReadText(path, contents);
    if (!text) return contents;
    const json document = platform::JsonText::Parse(*text);
    if (!document.is_array()) {
        contents.unusable = "is not a JSON array of reminders";
        return contents;
    }
    for (size_t i = 0; i < document.size(); ++i) {
        if (std::optional<Reminder> r = FromJson(document[i]))
            contents.reminders.push_back(*r);
        else
            platform::Log::Error("Reminders: entry " + std::to_string(i) + " of " + path +
                                 " has a missing or mistyped field; it is left out");
    }
    return contents;
}

std::vector<Reminder> ReminderFile::Load(const std::string& path) {
    Contents contents = Read(path);
    if (!contents.unusable.empty())
        platform::Log::Error("Reminders: " + path + " " + contents.unusable + "; it counts as none");
    if (!contents.unreadable.empty())
        platform::Log::Error("Reminders: " + path + " " + contents.unreadable + "; it counts as none");
    return std::move(contents.reminders);
}

std::string ReminderFile::Save(const std::string& path, const std::vector<Reminder>& reminders) {
    if (std::string kept = KeptFromChanging(path); !kept.empty()) return kept;
    RemoveFilesOfDeadWriters(path);
    json document = json::array();
    for (const Reminder& r : reminders) document.push_back(ToJson(r));
    // A name of its own per writer, so that two writers on one folder never write into the same file.
    const std::string temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++saves);
    return platform::DataFile::Replace(path, temporary,
                                       document.dump(2, ' ', false, json::error_handler_t::replace) + '\n', false);
}

}  // namespace desktop
