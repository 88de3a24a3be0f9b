// Downloaded picture bytes, as the promotion hands them to the decoder: the header check bounds what
// the decoder may allocate, and a picture that decodes has the size its header announced.
#include <cstddef>
#include <cstdint>

#include "platform/render/PictureHeader.h"
#include "platform/render/Texture.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const auto header = platform::PictureHeader::Read(data, size);
    if (header) FUZZ_CHECK(header->width >= 0 && header->height >= 0);
    const auto texture = platform::Texture::Decode(data, size, "fuzz input");
    if (texture) {
        // The decoder made the picture the header announced: the bound checked was the one that held.
        FUZZ_CHECK(header && texture->width() == header->width && texture->height() == header->height);
    }
    return 0;
}
