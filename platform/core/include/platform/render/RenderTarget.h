#pragma once
#include <cstdint>
#include <memory>

namespace platform {

struct NativeRenderer;

// Owns one renderer, over a window or over an offscreen picture, and gives it a serial so that a texture
// uploaded to it can tell, after the renderer is gone, that its copy went with it (a renderer frees its
// textures when it is destroyed). The backends make one through the drawing code's own makers (over a
// window, over a surface); what a NativeRenderer holds is known only to the drawing code and the backends.
class RenderTarget {
public:
    RenderTarget();
    // Takes the renderer over; an empty one (no renderer could be made) gives a target drawing skips.
    explicit RenderTarget(std::unique_ptr<NativeRenderer> renderer);
    ~RenderTarget();
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    NativeRenderer* native() const { return renderer_.get(); }
    uint64_t serial() const { return serial_; }
    explicit operator bool() const { return renderer_ != nullptr; }
    static bool IsAlive(uint64_t serial);

private:
    void Destroy();

    std::unique_ptr<NativeRenderer> renderer_;
    uint64_t serial_ = 0;
};

}  // namespace platform
