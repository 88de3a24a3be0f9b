/*
 * Renames a file to a name built by PrefsFiles, which frees its path.
 */
#include "platform/prefs/FileAside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/prefs/PrefsFiles.h"

namespace platform {

// An empty result means the rename failed; why is written only then.
std::string FileAside::Move(const std::string& path, std::string& why) {
    std::string aside = PrefsFiles::AsideName(path, "corrupt");
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    why = "cannot move it to " + aside + ": " + std::strerror(errno);
    return "";
}

}  // namespace platform
