// The PNG encoding and writing that Texture and the headless backend's screenshots share.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/render/NativeRender.h"

namespace platform {
namespace {

// SDL_image writes through an SDL_RWops; this one appends to a byte vector, so nothing reaches the file
// until the picture is whole.
size_t AppendToVector(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    return count;
}

// Every byte written and the file closed, or one line naming the file and the system's reason.
std::string WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = "cannot write " + path + ": " + std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return why;
        }
        done += size_t(n);
    }
    if (::close(fd) != 0) return "cannot write " + path + ": " + std::strerror(errno);
    return "";
}

}  // namespace

std::vector<uint8_t> EncodePng(SDL_Surface* surface) {
    std::vector<uint8_t> png;
    SDL_RWops* out = surface ? SDL_AllocRW() : nullptr;
    if (!out) return png;
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = AppendToVector;
    out->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    out->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(surface, out, 1) != 0) png.clear();
    return png;
}

std::string SavePng(SDL_Surface* surface, const std::string& path) {
    const std::vector<uint8_t> png = EncodePng(surface);
    if (png.empty()) return "cannot encode " + path + ": " + IMG_GetError();
    return WriteWholeFile(path, png);
}

}  // namespace platform
