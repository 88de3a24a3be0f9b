#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The whole debug log in a file, while it lives: every line of both channels and every level, written
// as the terminal writes its lines ("[2025-06-01 12:00:00.123] [quellix] [error] Init Ads"). The file is
// a RotatingFile: past its cap it becomes "<path>.1" and a fresh one begins, so the log never takes more
// than twice the cap. Its folder is made at the first line. A file that cannot be opened or written is
// one line on the terminal ("quellix: …") for the whole run, and the game plays on without it.
class LogFile {
public:
    static constexpr uint64_t kCapBytes = uint64_t(1) << 20;

    // Where the game keeps its log: "quellix.log" in Application::stateFolder().
    static std::string DefaultPath();

    explicit LogFile(const std::string& path, uint64_t capBytes = kCapBytes);
    ~LogFile();  // the log goes on without the file
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace platform
