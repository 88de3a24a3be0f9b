#pragma once
#include <string>

namespace tools {

// Writes a whole text file, replacing what was there. Throws OutputError naming the file ("the report
// to DIR/index.html") when any of it cannot be written and kept.
class TextFile {
public:
    static void Write(const std::string& path, const std::string& text);
};

}  // namespace tools
