/*
 * Records log lines in memory by putting a sink of its own in the terminal's place for as long as
 * the object lives. Lines from both log channels reach that sink, and the queries work on copies
 * of what it has gathered. Captures that overlap must end in reverse order, since each one puts
 * back the sink it found.
 */
#include "platform/services/LogCapture.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "platform/services/Log.h"

namespace platform {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Line> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Levels above err count as errors too, and those below warn as Info.
        Level level = msg.level >= spdlog::level::err    ? Level::Error
                      : msg.level == spdlog::level::warn ? Level::Warning
                                                         : Level::Info;
        lines_.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Line> lines_;  // guarded by base_sink's mutex_
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { previous_ = Log::SetSink(sink_); }

LogCapture::~LogCapture() { Log::SetSink(previous_); }

std::vector<LogCapture::Line> LogCapture::Lines() const { return sink_->Lines(); }

std::vector<std::string> LogCapture::Texts(Level level) const {
    std::vector<std::string> texts;
    for (auto& line : sink_->Lines())
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

// An empty `contains` is found in every line, so it counts all lines of that level.
int LogCapture::Count(Level level, std::string_view contains) const {
    int count = 0;
    for (auto& line : sink_->Lines())
        if (line.level == level && line.text.find(contains) != std::string::npos) ++count;
    return count;
}

}  // namespace platform
