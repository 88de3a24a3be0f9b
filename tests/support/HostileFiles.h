#pragma once
// What a player's machine can put where the game keeps a file of its data folder: something that is not
// a regular file, bytes that mean nothing, a file the system will not let anyone change. Shared by the
// suites of each file's reader and writer, so that every file meets the same cases.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace hostile {

namespace fs = std::filesystem;

enum class Kind {
    Folder,  // a folder, with a file in it, in the file's place
    Fifo,  // a named pipe nobody writes to: opening it for reading would wait for ever
    Device,  // a character device (the null device's numbers)
    Garbage,  // a regular file of bytes that are no document and no picture
};

inline const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Folder: return "folder";
        case Kind::Fifo: return "fifo";
        case Kind::Device: return "device";
        case Kind::Garbage: return "garbage";
    }
    return "?";
}

// Empty, or why the thing cannot be made here.
inline std::string Place(Kind kind, const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    switch (kind) {
        case Kind::Folder:
            if (!fs::create_directory(path, error)) return "cannot make a folder: " + error.message();
            std::ofstream(path + "/inside") << "kept";
            return "";
        case Kind::Fifo: return ::mkfifo(path.c_str(), 0644) == 0 ? "" : std::string("mkfifo: ") + std::strerror(errno);
        case Kind::Device:
            return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0
                       ? ""
                       : std::string("mknod: ") + std::strerror(errno);
        case Kind::Garbage:
            std::ofstream(path, std::ios::binary) << std::string("\x89\x00garbage\xff\xfe", 11);
            return "";
    }
    return "unknown kind";
}

// Whether `path` is still the kind of thing Place made.
inline bool IsStill(Kind kind, const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    switch (kind) {
        case Kind::Folder: return status.type() == fs::file_type::directory && fs::exists(path + "/inside");
        case Kind::Fifo: return status.type() == fs::file_type::fifo;
        case Kind::Device: return status.type() == fs::file_type::character;
        case Kind::Garbage: return status.type() == fs::file_type::regular && fs::file_size(path, error) == 11;
    }
    return false;
}

// The names "<file>.corrupt-..." beside `path`.
inline std::vector<std::string> SetAside(const std::string& path) {
    std::vector<std::string> names;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) names.push_back(entry.path().string());
    return names;
}

// Sets or clears the immutable attribute (chattr +i): no one, root included, may change, rename or
// remove the file, or, on a folder, its names. Empty, or why it cannot be done here.
inline std::string SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("open: ") + std::strerror(errno);
    int flags = 0;
    std::string why;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        why = std::string("no file attributes here: ") + std::strerror(errno);
    } else {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) why = std::string("chattr: ") + std::strerror(errno);
    }
    ::close(fd);
    return why;
}

// Clears the immutable attribute of the folder and of everything in it, then removes it all.
inline void RemoveFolder(const std::string& folder) {
    std::error_code error;
    SetImmutable(folder, false);
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error) || entry.is_directory(error)) SetImmutable(entry.path().string(), false);
    fs::remove_all(folder, error);
}

}  // namespace hostile
