#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class RenderTarget;
struct NativeTexture;

// An image in memory: straight (not premultiplied) RGBA, 8 bits per channel, rows top to bottom.
// It is uploaded to a renderer only when something draws it there, and again after its pixels change,
// so textures can be made on any thread (a downloaded picture) and drawn later by the frame loop.
class Texture {
public:
    Texture(int width, int height);  // transparent black
    Texture(int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG or JPEG bytes; null (and one error line naming what) when they are not an image, or
    // are more than kMaxDecodeBytes, or say in their header that the picture is wider or taller than
    // kMaxDecodeSide, or are a PNG cut short (PictureHeader::IsCutShort): all checked before the
    // decoder sees the bytes.
    //
    // The decoded pixels are budgeted as well, from the size the header gives, before anything is
    // decoded: a picture takes at most `maxDecodedBytes` (4 bytes a pixel), and the decoded pictures
    // alive at once at most kDecodedBytesInAll. A few bytes of a compressed picture can otherwise ask for
    // hundreds of megabytes. `fault`, when given, says why nothing came back.
    static constexpr size_t kMaxDecodeBytes = size_t{16} * 1024 * 1024;
    static constexpr int kMaxDecodeSide = 4096;
    // 2048 x 2048: the largest picture the game shows (the promotion panel's, 500 units on a side) needs
    // fewer pixels than that on any screen it is laid out for.
    static constexpr size_t kMaxDecodedBytes = size_t{16} * 1024 * 1024;
    // The game shows a handful of downloaded pictures at once (the promotion button's and the panel's, and
    // the next of each while it loads): room for three of the largest.
    static constexpr size_t kDecodedBytesInAll = size_t{48} * 1024 * 1024;
    enum class DecodeFault { None, NotAPicture, OverBudget };
    static std::shared_ptr<Texture> Decode(const uint8_t* bytes, size_t size, const std::string& what,
                                           size_t maxDecodedBytes = kMaxDecodedBytes, DecodeFault* fault = nullptr);
    // The bytes of the decoded pictures alive now, as counted against kDecodedBytesInAll.
    static size_t DecodedBytesInUse();
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A 1 x 1 opaque white texture: what an image without a sprite shows (tinted by its colour).
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    uint32_t PixelAt(int x, int y) const;  // 0xRRGGBBAA
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Replaces every pixel; the next draw uploads them.
    void SetPixels(std::vector<uint8_t> rgba);
    // The picture as the bytes of a PNG file; empty when it cannot be encoded (out of memory).
    std::vector<uint8_t> EncodePng() const;
    // Writes the picture to a PNG file: empty when the whole file was written, otherwise one line saying
    // what failed. The file is encoded in memory first and every write is checked, so a full disk is an
    // error, never a truncated picture reported as written.
    std::string SavePng(const std::string& path) const;
    // Changes with every change of the pixels, and is never the same for two textures of one run: a
    // texture made where another one was freed does not look like it to a comparison of frames.
    uint64_t version() const { return version_; }

    // The renderer-side copy, created or refreshed when needed; null when there is none. Main thread
    // only (the drawing code, which alone knows what a NativeTexture holds).
    NativeTexture* Upload(RenderTarget& target);

private:
    void ReleaseUpload();

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    uint64_t version_;
    std::unique_ptr<NativeTexture> uploaded_;  // made on the first upload, kept for the next ones
    size_t budgeted_ = 0;  // what Decode counted for it against kDecodedBytesInAll, given back when it goes
};

}  // namespace platform
