#include "platform/services/Log.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::sink> console;  // the terminal as the log makes it
    std::shared_ptr<spdlog::sinks::sink> terminal;  // the console, or the sink in its place
    bool consoleShowsDiagnostics = false;
    std::vector<std::shared_ptr<spdlog::sinks::sink>> beside;  // the sinks added beside the terminal
    std::shared_ptr<spdlog::logger> game, diagnostic;  // one per channel
};

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<std::shared_ptr<spdlog::sinks::sink>> sinks) {
    // Both channels write as one logger: a line reads the same whichever it came through.
    auto logger = std::make_shared<spdlog::logger>("quellix", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::info);
    // Error lines are the ones worth seeing at once, even when the program dies right after them.
    logger->flush_on(spdlog::level::err);
    // A sink that fails (a log file on a full disk) would have spdlog print its own complaint on stderr,
    // again at every failing line: the line is lost either way, and the game goes on.
    logger->set_error_handler([](const std::string&) {});
    return logger;
}

// QUELLIX_LOG asks the terminal for more than the game's warnings and errors: "warning" adds the
// diagnostic ones, "info" every line of the log. A player's terminal is no place for the debug log.
std::string_view WantedOnTerminal() {
    const char* wanted = std::getenv("QUELLIX_LOG");
    const std::string_view level = wanted ? wanted : "";
    return level == "info" || level == "warning" ? level : "";
}

// The terminal made afresh, as QUELLIX_LOG asks now.
void MakeConsole(LogState& state) {
    const std::string_view wanted = WantedOnTerminal();
    state.console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    state.console->set_level(wanted == "info" ? spdlog::level::info : spdlog::level::warn);
    state.consoleShowsDiagnostics = !wanted.empty();
}

// The game's channel goes to the terminal and the sinks beside it; the diagnostic channel to the sinks
// beside it, and to the terminal only when asked for (or when a sink stands in the terminal's place).
void Rebuild(LogState& state) {
    std::vector<std::shared_ptr<spdlog::sinks::sink>> sinks = state.beside;
    std::vector<std::shared_ptr<spdlog::sinks::sink>> diagnostic = state.beside;
    sinks.push_back(state.terminal);
    if (state.terminal != state.console || state.consoleShowsDiagnostics) diagnostic.push_back(state.terminal);
    state.game = MakeLogger(std::move(sinks));
    state.diagnostic = MakeLogger(std::move(diagnostic));
}

// Never destroyed: lines logged from other static destructors at exit still have somewhere to go.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState;
        MakeConsole(*s);
        s->terminal = s->console;
        Rebuild(*s);
        return s;
    }();
    return *state;
}

std::shared_ptr<spdlog::logger> CurrentLogger(Log::Channel channel) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return channel == Log::Channel::Diagnostic ? state.diagnostic : state.game;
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

void Write(spdlog::level::level_enum level, std::string_view line, Log::Channel channel) {
    std::string shown = Log::Excerpt(WithoutMarkup(line), Log::kMaxLineBytes);
    CurrentLogger(channel)->log(level, spdlog::string_view_t(shown.data(), shown.size()));
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Log::Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t cut = maxBytes;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;  // the character at `cut` began before it
    return std::string(text.substr(0, cut)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

void Log::Info(std::string_view line, Channel channel) { Write(spdlog::level::info, line, channel); }
void Log::Warning(std::string_view line, Channel channel) { Write(spdlog::level::warn, line, channel); }
void Log::Error(std::string_view line, Channel channel) { Write(spdlog::level::err, line, channel); }

std::shared_ptr<spdlog::sinks::sink> Log::SetSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!sink) {
        MakeConsole(state);
        sink = state.console;
    }
    std::shared_ptr<spdlog::sinks::sink> previous = std::exchange(state.terminal, std::move(sink));
    Rebuild(state);
    return previous;
}

void Log::AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.beside.push_back(std::move(sink));
    Rebuild(state);
}

void Log::RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.beside, sink);
    Rebuild(state);
}

}  // namespace platform
