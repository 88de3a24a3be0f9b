/*
 * Writes a whole text to a file, replacing earlier content, and throws OutputError if opening,
 * writing or closing fails.
 */
#include "tools/TextFile.h"

#include <cerrno>
#include <cstdio>

#include "tools/OutputError.h"

namespace tools {

void TextFile::Write(const std::string& path, const std::string& text) {
    const std::string target = "the report to " + path;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) throw OutputError(target, errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    // Saved before fclose, which may overwrite errno.
    const int error = errno;
    if (std::fclose(file) != 0 || !written) throw OutputError(target, written ? errno : error);
}

}  // namespace tools
