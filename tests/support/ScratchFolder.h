#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

namespace support {

// A folder of its own for the files a test writes, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        char path[] = "/tmp/quellix-test-XXXXXX";
        if (mkdtemp(path)) path_ = path;
    }
    ~ScratchFolder() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Write(const std::string& name, const std::string& content) const {
        std::string path = path_ + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

private:
    std::string path_;
};

}  // namespace support
