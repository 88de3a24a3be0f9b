#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace platform {

// The debug log (spdlog): the game's debug lines at info level, its error lines at error level.
// Lines go to the console (stderr) unless a sink is installed. Safe to call from any thread.
// Every sink is plain text, so every line reaches it without the game's colour markup ("<color=green>",
// "</color>") and cut to kMaxLineBytes (see Excerpt). A line that cannot be written (stderr closed, a
// full disk) is dropped without a word: logging never stops the game.
class Log {
public:
    static constexpr size_t kMaxLineBytes = 1000;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // `text` as it fits in a log line: itself when it has at most maxBytes bytes, otherwise its first
    // maxBytes bytes (never half of a UTF-8 character) followed by "… (N bytes)", N its whole length.
    static std::string Excerpt(std::string_view text, size_t maxBytes = 200);

    // Sends every later line to this sink alone (null puts the console back) and returns the sink that
    // was in use, so that a test can capture lines and restore the console afterwards (see LogCapture).
    static std::shared_ptr<spdlog::sinks::sink> SetSink(std::shared_ptr<spdlog::sinks::sink> sink);
};

}  // namespace platform
