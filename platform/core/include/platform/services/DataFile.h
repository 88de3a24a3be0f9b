#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reading and replacing the game's own files in its data folder, so that nothing a player's machine
// leaves there can turn a read or a write against the game or against files outside the folder.
//
// A read never waits (a FIFO is refused, not held open), reads only a regular file and tells what went
// wrong: something other than a file in its place, too many bytes, or a system call that failed for a
// reason that is not the file's content (an I/O error, a process out of descriptors). Only the first two
// say anything about what is there; a caller sets a file aside for those, never for the last.
//
// A replacement is written to a temporary file beside the target, created afresh (never opened when
// anything, a link included, is already at that name), every write and the close checked, then renamed
// over the target. A symlink at the target is replaced by the rename, never followed.
class DataFile {
public:
    enum class Outcome { Read, Missing, NotAFile, TooLarge, Unreadable };
    struct Contents {
        Outcome outcome = Outcome::Missing;
        std::string bytes;  // the whole file when Read
        std::string why;  // for NotAFile, TooLarge and Unreadable: what failed, naming the system's error
    };

    // The file at `path`, of at most `maxBytes` bytes.
    static Contents Read(const std::string& path, size_t maxBytes);

    // Replaces the file at `path` with `bytes` through the file `temporary` (in the same folder), synced
    // to disk before the rename when `sync` is set. Empty when replaced; otherwise one line saying what
    // failed. A failed replacement leaves the target as it was and removes whatever stood at
    // `temporary`, so that a file left there by a killed writer never blocks the next one.
    static std::string Replace(const std::string& path, const std::string& temporary, std::string_view bytes,
                               bool sync);

    // For tests of the callers: the following opens (Open) or reads (Read) of the file at `path` fail
    // with the system error `error`, as a failing disk or a process out of descriptors makes them fail;
    // an error of 0 ends it.
    enum class Call { Open, Read };
    static void FailForTests(const std::string& path, Call call, int error);
};

}  // namespace platform
