/*
 * Reads board positions from a text file, one per line, and returns them in file order. The file
 * is loaded whole under a size limit and then cut into lines, where '#' starts a comment and blank
 * lines are skipped. The first bad line ends the reading with an exception, so a caller gets
 * either the boards of the whole file or none.
 */
#include "tools/PositionFile.h"

#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/BoardFields.h"

namespace tools {

namespace {

std::runtime_error Failure(const std::string& path, const std::string& what) {
    return std::runtime_error(path + ": " + what);
}

std::runtime_error SystemFailure(const std::string& path, const std::string& what, int error) {
    return Failure(path, what + ": " + std::system_category().message(error));
}

// Closes the descriptor on every way out of ReadRegularFile.
struct Descriptor {
    // Negative when open failed, and then there is nothing to close.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The whole of a regular file of at most maxFileBytes. It is opened without waiting (a FIFO with no
// writer would block a plain open) and checked before the first read: a device or a FIFO may never end.
std::string ReadRegularFile(const std::string& path) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throw SystemFailure(path, "cannot be opened", errno);
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) throw SystemFailure(path, "cannot be examined", errno);
    if (!S_ISREG(status.st_mode)) throw Failure(path, "not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(PositionFile::maxFileBytes) + " bytes";
    // Rejects a large file before reading it; the check in the loop below repeats the limit on the
    // bytes actually read.
    if (static_cast<unsigned long long>(status.st_size) > PositionFile::maxFileBytes) throw Failure(path, tooLarge);

    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        // A signal interrupted the read before it delivered data, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw SystemFailure(path, "cannot be read", errno);
        if (n == 0) return content;
        content.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (content.size() > PositionFile::maxFileBytes) throw Failure(path, tooLarge);
    }
}

GameBrixoCore::GameBoard ParseLine(const std::string& line) {
    std::istringstream fields(line);
    std::string size, f1, f2, score, extra;
    // The last extraction must fail: if it succeeds, the line has a fifth field.
    if (!(fields >> size >> f1 >> f2 >> score) || (fields >> extra))
        throw std::runtime_error("expected four fields: SIZE F1 F2 SCORE");
    return BoardFields::Parse(size, f1, f2, score);
}

}  // namespace

std::vector<GameBrixoCore::GameBoard> PositionFile::Read(const std::string& path) {
    const std::string content = ReadRegularFile(path);
    std::vector<GameBrixoCore::GameBoard> boards;
    size_t start = 0;
    // Blank and comment lines are counted too, so the number in an error message is the line an
    // editor shows.
    for (int number = 1; start < content.size(); ++number) {
        size_t end = content.find('\n', start);
        // The last line may lack its newline. For "a\nb" the second round has start 2 and end 3,
        // and start 4 then ends the loop.
        if (end == std::string::npos) end = content.size();
        const std::string_view text(content.data() + start, end - start);
        start = end + 1;
        const std::string where = path + ":" + std::to_string(number);
        // Measured before the comment is cut off, so a long comment counts towards the limit.
        if (text.size() > maxLineBytes)
            throw Failure(where, "a line longer than " + std::to_string(maxLineBytes) + " bytes");
        const std::string line(text.substr(0, text.find('#')));
        // The '\r' lets blank lines with Windows line endings pass as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            boards.push_back(ParseLine(line));
        } catch (const std::exception& e) {
            // Puts path:number in front of the message, which by itself names neither.
            throw Failure(where, e.what());
        }
    }
    return boards;
}

}  // namespace tools
