#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// A file of the data folder that lines are appended to and that never grows past its cap: when a line
// would take it past `capBytes`, the file is renamed to "<path>.1", over the one there, and the line
// begins a fresh file. So at most two files are kept, each at most the cap, whatever is written and for
// however long the game runs.
//
// It follows the rules of the game's other files: something other than a regular file in its place (a
// folder, a FIFO, a device) is set aside (FileAside) once per writer, with one line, and a fresh file
// is begun; opening never waits and never follows a symbolic link. Every write is checked: a line that
// cannot be written (a read-only or immutable file, a full disk) is lost, never the game, and one line
// says why, again only when the reason changes. A line is one write() on a file opened for appending,
// and one cut short is taken back out, so the file holds whole lines only.
//
// The lines about the file go to `report`: a writer behind the game's own log must give one that does
// not write to that log.
class RotatingFile {
public:
    using Report = std::function<void(const std::string& line)>;

    // what: how the lines about the file name it ("the analytics file").
    RotatingFile(std::string path, uint64_t capBytes, std::string what, Report report);

    // Appends `line`, its newline included. False when it was not written.
    bool Append(std::string_view line);

    const std::string& path() const { return path_; }
    // Where the file goes when it passes its cap.
    static std::string OldPath(const std::string& path) { return path + ".1"; }

private:
    std::string Write(std::string_view line);  // empty, or why not
    void SetAsideWhatIsNoFile();

    const std::string path_;
    const uint64_t cap_;
    const std::string what_;
    const Report report_;
    std::mutex mutex_;  // keeps lines from two threads whole and the roll-over single
    std::string lastFailure_;  // why the last line was lost, once reported; empty after a written one
    bool setAsideTried_ = false;  // once per writer: a folder that keeps it in place is not asked again
};

}  // namespace platform
