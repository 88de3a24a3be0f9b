/*
 * Keeps a picture as RGBA bytes in memory, four per pixel, and copies it to a renderer only when
 * Upload is called. Each change to the pixels takes a new number from NextVersion, and Upload
 * compares it with the number of its last copy to decide whether to send the pixels again. Decode
 * checks the header, the size limits and a byte budget shared by all decoded pictures before it
 * lets SDL_image work; the destructor returns that share. The uploaded copy is tied to one
 * renderer by its serial.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/NativeRender.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/RenderTarget.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

// Textures are made on any thread (a downloaded picture), hence one atomic counter for all of them.
uint64_t NextVersion() {
    static std::atomic<uint64_t> last{0};
    // fetch_add returns the old value, so the first version is 1 and 0 stays free to mean that
    // nothing has been copied yet.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Sum of the budgeted_ bytes of living decoded textures, plus decodes still in progress.
std::atomic<size_t> decodedInUse{0};

// Takes `bytes` from what the decoded pictures may hold in all; false, taking nothing, when they do not fit.
bool Reserve(size_t bytes) {
    size_t used = decodedInUse.load();
    do {
        // The min keeps the unsigned subtraction from wrapping. With a limit of 100 and 70 in use,
        // 30 more fit and 31 do not. When another thread changes the counter first, the exchange
        // reloads used and this check runs again, so two threads cannot both take the last bytes.
        if (bytes > Texture::kDecodedBytesInAll - std::min(used, Texture::kDecodedBytesInAll)) return false;
    } while (!decodedInUse.compare_exchange_weak(used, used + bytes));
    return true;
}

void GiveBack(size_t bytes) { decodedInUse.fetch_sub(bytes); }

}  // namespace

// Negative sides count as 0 before the conversion to size_t, which would otherwise turn them into
// huge sizes.
Texture::Texture(int width, int height)
    : Texture(width, height,
              std::vector<uint8_t>(size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0) * 4, 0)) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), rgba_(std::move(rgba)), version_(NextVersion()) {
    // A short buffer is padded rather than read past: the caller's mistake shows as transparency.
    rgba_.resize(size_t(width_) * size_t(height_) * 4, 0);
}

Texture::~Texture() {
    ReleaseUpload();
    // Only Decode sets budgeted_, so textures made in other ways give nothing back.
    if (budgeted_ > 0) GiveBack(budgeted_);
}

std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface) {
    if (!surface) {
        Log::Error(std::string("Texture: no image to convert: ") + SDL_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as r, g, b, a on any byte order, which is the layout
    // PixelAt and SetPixel index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error(std::string("Texture: cannot convert the image to RGBA: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the vector
    // has no gaps between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

namespace {

std::string Size(const PictureHeader& header) {
    return std::to_string(header.width) + " x " + std::to_string(header.height);
}

// Why the bytes are not handed to the decoder, as one line; empty when they may be. Nothing here decodes.
std::string Refusal(const uint8_t* bytes, size_t size, const std::string& what, size_t maxDecodedBytes,
                    Texture::DecodeFault& fault, size_t& decoded) {
    // Set ahead of the checks, so each early return below reports this fault until the budget
    // checks replace it.
    fault = Texture::DecodeFault::NotAPicture;
    if (!bytes || size == 0) return "Texture: " + what + " is empty";
    if (size > Texture::kMaxDecodeBytes)
        return "Texture: " + what + " is over " + std::to_string(Texture::kMaxDecodeBytes) + " bytes";
    const std::optional<PictureHeader> header = PictureHeader::Read(bytes, size);
    if (!header) return "Texture: " + what + " is not a PNG or JPEG image";
    if (header->width > Texture::kMaxDecodeSide || header->height > Texture::kMaxDecodeSide)
        return "Texture: " + what + " is " + Size(*header) + ", over " + std::to_string(Texture::kMaxDecodeSide) +
               " on a side";
    // Applies to PNG only; IsCutShort returns false for a JPEG, so a truncated one goes on to the
    // decoder.
    if (PictureHeader::IsCutShort(bytes, size)) return "Texture: " + what + " is a PNG image cut short";
    fault = Texture::DecodeFault::OverBudget;
    // Four bytes per pixel: 1000 x 500 comes to 2000000 bytes. The side limit was checked above,
    // before this product is formed.
    decoded = size_t(header->width) * size_t(header->height) * 4;
    if (decoded > maxDecodedBytes)
        return "Texture: " + what + " is " + Size(*header) + ", " + std::to_string(decoded) +
               " bytes decoded, over the " + std::to_string(maxDecodedBytes) + " such a picture may take; not shown";
    // Must stay the last check: once it succeeds the bytes are taken, and a later refusal would
    // have to give them back.
    if (!Reserve(decoded))
        return "Texture: " + what + " is " + Size(*header) + " and does not fit in the " +
               std::to_string(Texture::kDecodedBytesInAll) + " bytes the pictures shown at once may take; not shown";
    fault = Texture::DecodeFault::None;
    return {};
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(const uint8_t* bytes, size_t size, const std::string& what,
                                         size_t maxDecodedBytes, DecodeFault* fault) {
    DecodeFault refused = DecodeFault::None;
    size_t decoded = 0;
    if (fault) *fault = DecodeFault::None;
    if (const std::string why = Refusal(bytes, size, what, maxDecodedBytes, refused, decoded); !why.empty()) {
        Log::Error(why);
        if (fault) *fault = refused;
        return nullptr;
    }
    // The final 1 makes SDL_image close the memory stream, whether or not decoding succeeds.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes, int(size)), 1);
    std::shared_ptr<Texture> texture;
    if (!surface)
        Log::Error("Texture: " + what + " is not a PNG or JPEG image: " + IMG_GetError());
    else
        texture = TextureFromSurface(surface);
    // TextureFromSurface made its own copy of the pixels, so the surface can go; SDL_FreeSurface
    // ignores null.
    SDL_FreeSurface(surface);
    // The header's size is what was reserved; a decoder that made another size of it still gives back
    // exactly that when the picture goes.
    if (texture) {
        // From here the texture owns the reservation, and its destructor returns it.
        texture->budgeted_ = decoded;
        return texture;
    }
    // No texture exists to carry the reservation, so it is returned here; otherwise each failed
    // decode would shrink the budget for good.
    GiveBack(decoded);
    if (fault) *fault = DecodeFault::NotAPicture;
    return nullptr;
}

size_t Texture::DecodedBytesInUse() { return decodedInUse.load(); }

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Texture: cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = TextureFromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

uint32_t Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = rgba_.data() + (size_t(y) * size_t(width_) + size_t(x)) * 4;
    // Packed with red in the top byte and alpha in the lowest: opaque red reads as 0xff0000ff. A
    // point outside the picture gives 0, the same as transparent black.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = rgba_.data() + (size_t(y) * size_t(width_) + size_t(x)) * 4;
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    // Makes the next Upload send the whole picture again, however many pixels were set in between.
    version_ = NextVersion();
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    rgba_ = std::move(rgba);
    // The size of the texture is fixed, so a short buffer is padded with transparent pixels and a
    // long one is cut.
    rgba_.resize(size_t(width_) * size_t(height_) * 4, 0);
    version_ = NextVersion();
}

std::vector<uint8_t> Texture::EncodePng() const {
    // May be null; the encoder then returns an empty vector, which is how the caller sees the
    // failure.
    SDL_Surface* surface = SurfaceFromTexture(*this);
    std::vector<uint8_t> png = platform::EncodePng(surface);
    SDL_FreeSurface(surface);
    return png;
}

std::string Texture::SavePng(const std::string& path) const {
    SDL_Surface* surface = SurfaceFromTexture(*this);
    std::string why = platform::SavePng(surface, path);
    SDL_FreeSurface(surface);
    return why;
}

// Returns the copy for this target, creating or refreshing it as needed. The result stays owned by
// the texture and describes only the latest target, so alternating between two targets recreates
// the copy each time.
NativeTexture* Texture::Upload(RenderTarget& target) {
    if (!target || width_ == 0 || height_ == 0) return nullptr;
    if (uploaded_ && uploaded_->target != target.serial()) ReleaseUpload();
    if (!uploaded_) uploaded_ = std::make_unique<NativeTexture>();
    if (!uploaded_->texture) {
        uploaded_->texture =
            SDL_CreateTexture(SdlRenderer(target), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!uploaded_->texture) {
            Log::Error(std::string("Texture: cannot create a renderer texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(uploaded_->texture, SDL_BLENDMODE_BLEND);
        // Smooth scaling on every renderer, so the window and a screenshot look alike.
        SDL_SetTextureScaleMode(uploaded_->texture, SDL_ScaleModeLinear);
        uploaded_->target = target.serial();
        // No texture has version 0, so a new copy is always filled by the comparison below.
        uploaded_->version = 0;
    }
    if (uploaded_->version != version_) {
        SDL_UpdateTexture(uploaded_->texture, nullptr, rgba_.data(), width_ * 4);
        uploaded_->version = version_;
    }
    return uploaded_.get();
}

// Empties the NativeTexture but keeps the object, so Upload finds a null texture in it and creates
// a new one.
void Texture::ReleaseUpload() {
    if (!uploaded_) return;
    // A renderer that is gone took its textures with it: only a live one's copy is ours to free.
    if (uploaded_->texture && RenderTarget::IsAlive(uploaded_->target)) SDL_DestroyTexture(uploaded_->texture);
    *uploaded_ = NativeTexture{};
}

// The caller owns the returned surface and must free it.
SDL_Surface* SurfaceFromTexture(const Texture& texture) {
    const int width = texture.width(), height = texture.height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                    texture.pixels().data() + size_t(y) * size_t(width) * 4, size_t(width) * 4);
    SDL_UnlockSurface(surface);
    return surface;
}

}  // namespace platform
