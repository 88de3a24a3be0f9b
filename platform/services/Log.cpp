/*
 * Writes log lines through one spdlog logger held in a shared state that is created on first use.
 * Info, Warning and Error all go through Write(), which fetches the current logger and passes the
 * line on. SetSink() replaces sink and logger together under the mutex.
 */
#include "platform/services/Log.h"

#include <mutex>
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
    return logger;
}

// Never destroyed: lines logged from other static destructors at exit still have somewhere to go.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState;
        s->sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->logger = MakeLogger(s->sink);
        return s;
    }();
    return *state;
}

// Copies the pointer under the lock and logs outside it, so a slow sink does not hold the mutex
// and a logger replaced meanwhile lives until its line is written.
std::shared_ptr<spdlog::logger> CurrentLogger() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.logger;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
    CurrentLogger()->log(level, spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace

void Log::Info(std::string_view line) { Write(spdlog::level::info, line); }
void Log::Warning(std::string_view line) { Write(spdlog::level::warn, line); }
void Log::Error(std::string_view line) { Write(spdlog::level::err, line); }

std::shared_ptr<spdlog::sinks::sink> Log::SetSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    if (!sink) sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::shared_ptr<spdlog::sinks::sink> previous = std::move(state.sink);
    state.sink = sink;
    // A new logger is built instead of changing the old one, which other threads may still be
    // using; a line already under way can therefore reach the previous sink.
    state.logger = MakeLogger(std::move(sink));
    return previous;
}

}  // namespace platform
