#include "platform/prefs/LogFile.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include <spdlog/sinks/base_sink.h>

#include "platform/prefs/RotatingFile.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

// The lines about the log file itself cannot go to the log: they go to the terminal alone, the first
// one only, so a log file on a full disk is not a complaint at every line.
void TellTheTerminalOnce(bool& told, std::string line) {
    if (std::exchange(told, true) || line.empty()) return;
    line[0] = char(std::tolower(static_cast<unsigned char>(line[0])));
    std::fprintf(stderr, "quellix: %s\n", line.c_str());
}

}  // namespace

class LogFile::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    Sink(const std::string& path, uint64_t capBytes)
        : file_(path, capBytes, "the log file", [this](const std::string& line) { TellTheTerminalOnce(told_, line); }) {
    }

protected:
    // Called under base_sink's mutex: the members need no lock of their own.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (!FolderMade()) return;
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        file_.Append(std::string_view(line.data(), line.size()));
    }
    void flush_() override {}  // every line is written when it comes

private:
    // The folder is made with the first line, so a run that logs nothing leaves nothing behind. One
    // that cannot be made takes no line.
    bool FolderMade() {
        if (folderTried_) return folderMade_;
        folderTried_ = true;
        const std::filesystem::path folder = std::filesystem::path(file_.path()).parent_path();
        std::error_code error;
        folderMade_ = folder.empty() || std::filesystem::create_directories(folder, error) || !error;
        if (!folderMade_)
            TellTheTerminalOnce(told_,
                                "cannot make the folder of the log file " + file_.path() + ": " + error.message());
        return folderMade_;
    }

    bool told_ = false;  // declared before file_, whose report uses it
    RotatingFile file_;
    bool folderTried_ = false, folderMade_ = false;
};

std::string LogFile::DefaultPath() { return Application::stateFolder() + "/quellix.log"; }

LogFile::LogFile(const std::string& path, uint64_t capBytes) : sink_(std::make_shared<Sink>(path, capBytes)) {
    Log::AddSink(sink_);
}

LogFile::~LogFile() { Log::RemoveSink(sink_); }

}  // namespace platform
