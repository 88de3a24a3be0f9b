#include "platform/render/PictureHeader.h"

#include <cstring>

namespace platform {

namespace {

uint32_t BigEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// The signature, then the first chunk, which must be IHDR: its width and height are 4 bytes each.
std::optional<PictureHeader> ReadPng(const uint8_t* bytes, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = BigEndian(bytes + 16, 4), height = BigEndian(bytes + 20, 4);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return PictureHeader{int(width), int(height)};
}

// A start-of-frame marker (C0 to CF but for C4, C8 and CC, which are tables and an extension) carries
// the frame's height and width after its precision byte.
bool IsStartOfFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments up to the first frame header; markers without a length (restart markers, TEM)
// and fill bytes are stepped over.
std::optional<PictureHeader> ReadJpeg(const uint8_t* bytes, size_t size) {
    if (size < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at + 1 < size) {
        if (bytes[at] != 0xff) return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
        if (marker == 0xd9 || marker == 0xda || at + 2 > size) return std::nullopt;
        const size_t length = BigEndian(bytes + at, 2);
        if (length < 2 || at + length > size) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (length < 7) return std::nullopt;
            const int height = int(BigEndian(bytes + at + 3, 2)), width = int(BigEndian(bytes + at + 5, 2));
            if (width == 0 || height == 0) return std::nullopt;
            return PictureHeader{width, height};
        }
        at += length;
    }
    return std::nullopt;
}

bool IsPng(const uint8_t* bytes, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return size >= 8 && std::memcmp(bytes, kSignature, 8) == 0;
}

// Each chunk is its 4-byte length, its 4-byte type, its data and a 4-byte check.
bool ChunksReachEnd(const uint8_t* bytes, size_t size) {
    size_t at = 8;
    while (size - at >= 12) {
        const size_t length = BigEndian(bytes + at, 4);
        if (length > size - at - 12) return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

bool PictureHeader::IsCutShort(const uint8_t* bytes, size_t size) {
    return bytes != nullptr && IsPng(bytes, size) && !ChunksReachEnd(bytes, size);
}

std::optional<PictureHeader> PictureHeader::Read(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr) return std::nullopt;
    if (auto png = ReadPng(bytes, size)) return png;
    return ReadJpeg(bytes, size);
}

}  // namespace platform
