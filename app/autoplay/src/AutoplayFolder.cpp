/*
 * Settles which folder a run keeps its data in: a given path is taken as it stands, otherwise a
 * unique one is created under the temporary directory, and only that one is deleted on
 * destruction.
 */
#include "app/autoplay/AutoplayFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace app {

AutoplayFolder::AutoplayFolder(const std::string& given) {
    if (!given.empty()) {
        path_ = given;
        return;
    }
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    std::string name = (error ? std::filesystem::path("/tmp") : temporary) / "quellix-autoplay-XXXXXX";
    // mkdtemp writes the finished name over the X's, so it needs a mutable, zero-terminated copy.
    std::vector<char> writable(name.begin(), name.end());
    writable.push_back('\0');
    if (::mkdtemp(writable.data()) == nullptr) {
        why_ = "cannot make a data folder " + name + ": " + std::strerror(errno);
        return;
    }
    path_ = writable.data();
    owned_ = true;
}

AutoplayFolder::~AutoplayFolder() {
    std::error_code ignored;  // a folder left behind in the temporary folder harms nobody
    if (owned_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
