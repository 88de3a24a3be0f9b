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

    // True for a PNG whose chunks do not all lie within the bytes up to its IEND chunk. Such bytes must
    // never reach the decoder: its reader does not notice the end of the bytes, and on some cut
    // pictures it reads on for ever. JPEG bytes are never cut short here: that decoder ends a cut
    // picture itself.
    static bool IsCutShort(const uint8_t* bytes, size_t size);
};

}  // namespace platform
