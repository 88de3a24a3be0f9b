#pragma once
#include <string>

namespace app {

// The data folder of an autoplay run: the one the command line names, or else a fresh folder of its
// own under the system's temporary folder, removed with everything in it when this goes. A bot left to
// itself so never plays over the player's saved game, and every run starts as a first start does.
class AutoplayFolder {
public:
    explicit AutoplayFolder(const std::string& given);
    ~AutoplayFolder();
    AutoplayFolder(const AutoplayFolder&) = delete;
    AutoplayFolder& operator=(const AutoplayFolder&) = delete;

    const std::string& path() const { return path_; }  // empty when no folder could be made
    const std::string& why() const { return why_; }  // what went wrong, when path() is empty

private:
    std::string path_;
    std::string why_;
    bool owned_ = false;
};

}  // namespace app
