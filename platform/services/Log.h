#pragma once
#include <memory>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace platform {

// The debug log (spdlog): the game's debug lines at info level, its error lines at error level.
// Lines go to the console (stderr) unless a sink is installed. Safe to call from any thread.
class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // Sends every later line to this sink alone (null puts the console back) and returns the sink that
    // was in use, so that a test can capture lines and restore the console afterwards (see LogCapture).
    static std::shared_ptr<spdlog::sinks::sink> SetSink(std::shared_ptr<spdlog::sinks::sink> sink);
};

}  // namespace platform
