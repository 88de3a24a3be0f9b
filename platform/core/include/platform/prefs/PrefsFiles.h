#pragma once
#include <string>
#include <string_view>

namespace platform {

// The file operations of the preference store around SQLite: setting a file aside, keeping a copy of
// one, and putting a rebuilt file in its place. None of them deletes anything of the player's.
class PrefsFiles {
public:
    // "<path>.<label>-<UTC time>", with a counter when that name is taken (twice in one second).
    static std::string AsideName(const std::string& path, std::string_view label);

    // Renames the file and its -wal, -shm and -journal files. False, and why, when a rename fails.
    static bool MoveAside(const std::string& path, const std::string& aside, std::string& why);

    // Copies the file and its write-ahead log, byte for byte and synced, leaving both in place.
    static bool CopyAside(const std::string& path, const std::string& aside, std::string& why);

    // Puts `fresh` (a complete, synced database without a log) in the place of `path`, whose own log must
    // hold nothing any more: its -wal and -shm are removed first, then one rename swaps the files, so the
    // path always names either the old file or the new one.
    static bool Replace(const std::string& fresh, const std::string& path, std::string& why);

    // The write-ahead log next to the file has something in it.
    static bool HasLog(const std::string& path);
};

}  // namespace platform
