#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog::sinks {
class sink;
}

namespace platform {

// Collects the log lines written while it lives instead of printing them, then gives the previous
// sink back. For tests that check what the game reported: it gets each line as every sink does, without
// colour markup and cut to Log::kMaxLineBytes.
class LogCapture {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts(Level level) const;  // the lines of one level, in order
    // How many lines of that level contain the text.
    int Count(Level level, std::string_view contains) const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<spdlog::sinks::sink> previous_;
};

}  // namespace platform
