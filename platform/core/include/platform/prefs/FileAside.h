#pragma once
#include <string>

namespace platform {

// Setting aside a file of the data folder that the game cannot use and must write again: it is renamed
// to "<path>.corrupt-<UTC time>" (with a counter when that name is taken), never deleted, so that what
// the player had stays for a look while the game starts that file afresh.
class FileAside {
public:
    // The name the file now has, or empty with `why` saying what stopped the rename (a read-only folder,
    // for one: the file then stays where it is).
    static std::string Move(const std::string& path, std::string& why);
};

}  // namespace platform
