#include "platform/services/Log.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::sink> sink;
    std::shared_ptr<spdlog::logger> logger;
};

std::shared_ptr<spdlog::logger> MakeLogger(std::shared_ptr<spdlog::sinks::sink> sink) {
    auto logger = std::make_shared<spdlog::logger>("quellix", std::move(sink));
    logger->set_level(spdlog::level::info);
    // Error lines are the ones worth seeing at once, even when the program dies right after them.
    logger->flush_on(spdlog::level::err);
    // A sink that fails (a log file on a full disk) would have spdlog print its own complaint on stderr,
    // again at every failing line: the line is lost either way, and the game goes on.
    logger->set_error_handler([](const std::string&) {});
    return logger;
}

// The terminal shows what went wrong (error lines) unless QUELLIX_LOG asks for more: "warning", or
// "info" for every diagnostic line of the game. A player's terminal is no place for the debug log.
spdlog::level::level_enum TerminalLevel() {
    const char* wanted = std::getenv("QUELLIX_LOG");
    const std::string_view level = wanted ? wanted : "";
    if (level == "info") return spdlog::level::info;
    if (level == "warning") return spdlog::level::warn;
    return spdlog::level::err;
}

// Never destroyed: lines logged from other static destructors at exit still have somewhere to go.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState;
        s->sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->sink->set_level(TerminalLevel());
        s->logger = MakeLogger(s->sink);
        return s;
    }();
    return *state;
}

std::shared_ptr<spdlog::logger> CurrentLogger() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.logger;
}

// The game's colour markup is meant for a rich console; a plain one shows the text alone. "<color=" counts
// as markup only when its ">" comes before any other "<" and before the end of the line.
std::string WithoutMarkup(std::string_view line) {
    constexpr std::string_view open = "<color=", close = "</color>";
    if (line.find('<') == std::string_view::npos) return std::string(line);
    std::string plain;
    plain.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        std::string_view rest = line.substr(i);
        if (rest.starts_with(close)) {
            i += close.size();
            continue;
        }
        if (rest.starts_with(open)) {
            size_t end = rest.find_first_of("<>", open.size());
            if (end != std::string_view::npos && rest[end] == '>') {
                i += end + 1;
                continue;
            }
        }
        plain += line[i++];
    }
    return plain;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
    std::string shown = Log::Excerpt(WithoutMarkup(line), Log::kMaxLineBytes);
    CurrentLogger()->log(level, spdlog::string_view_t(shown.data(), shown.size()));
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Log::Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t cut = maxBytes;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;  // the character at `cut` began before it
    return std::string(text.substr(0, cut)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

void Log::Info(std::string_view line) { Write(spdlog::level::info, line); }
void Log::Warning(std::string_view line) { Write(spdlog::level::warn, line); }
void Log::Error(std::string_view line) { Write(spdlog::level::err, line); }

std::shared_ptr<spdlog::sinks::sink> Log::SetSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    if (!sink) {
        sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        sink->set_level(TerminalLevel());
    }
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::shared_ptr<spdlog::sinks::sink> previous = std::move(state.sink);
    state.sink = sink;
    state.logger = MakeLogger(std::move(sink));
    return previous;
}

}  // namespace platform
