#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// The size a PNG or JPEG says it has, read from its header alone, so that a picture that would take
// too much memory is refused before a decoder allocates anything for it. Empty when the bytes are not
// a PNG or JPEG, or when the header is cut short.
struct PictureHeader {
    int width = 0;
    int height = 0;

    static std::optional<PictureHeader> Read(const uint8_t* bytes, size_t size);
};

}  // namespace platform
