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
// Lines go to the terminal (stderr) unless a sink is installed in its place, and to every sink added
// beside it (the log file, the autoplay run's check). Safe to call from any thread.
// Every sink is plain text, so every line reaches it without the game's colour markup ("<color=green>",
// "</color>") and cut to kMaxLineBytes (see Excerpt). A line that cannot be written (stderr closed, a
// full disk) is dropped without a word: logging never stops the game.
class Log {
public:
    static constexpr size_t kMaxLineBytes = 1000;

    // Whom a line is for. The game's own lines (the default) tell the player of his files, his display
    // and his sound. The system's notes (the ads, analytics, the remote configuration, the promotion)
    // are diagnostics, many of them at error level by design: they keep their level, and every sink
    // gets them, except the terminal, which shows them only when QUELLIX_LOG asks for more.
    enum class Channel { Game, Diagnostic };

    static void Info(std::string_view line, Channel channel = Channel::Game);
    static void Warning(std::string_view line, Channel channel = Channel::Game);
    static void Error(std::string_view line, Channel channel = Channel::Game);

    // `text` as it fits in a log line: itself when it has at most maxBytes bytes, otherwise its first
    // maxBytes bytes (never half of a UTF-8 character) followed by "… (N bytes)", N its whole length.
    static std::string Excerpt(std::string_view text, size_t maxBytes = 200);

    // Sends every later line of both channels to this sink in place of the terminal (null puts the
    // terminal back) and returns the sink that was in use, so that a test can capture lines and restore
    // the terminal afterwards (see LogCapture). The sinks added beside it still get every line.
    static std::shared_ptr<spdlog::sinks::sink> SetSink(std::shared_ptr<spdlog::sinks::sink> sink);

    // A sink that gets every later line of both channels, at the levels it takes, beside the terminal,
    // until it is removed.
    static void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

}  // namespace platform
