#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

// Owns one SDL renderer, over a window or over a surface (the software renderer), and gives it a
// serial so that a texture uploaded to it can tell, after the renderer is gone, that its copy went with
// it (SDL frees a renderer's textures when the renderer is destroyed).
class RenderTarget {
public:
    // Null renderer (and one error line) when SDL cannot make one; drawing is then skipped. A window's
    // renderer is the accelerated one with vsync where SDL has one, else SDL's software renderer;
    // `software` asks for the latter at once, presenting straight to the window system (shared memory)
    // rather than through an accelerated texture.
    static RenderTarget ForWindow(SDL_Window* window, bool software = false);
    static RenderTarget ForSurface(SDL_Surface* surface);
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    uint64_t serial() const { return serial_; }
    explicit operator bool() const { return renderer_ != nullptr; }
    static bool IsAlive(uint64_t serial);

private:
    explicit RenderTarget(SDL_Renderer* renderer);
    void Destroy();

    SDL_Renderer* renderer_ = nullptr;
    uint64_t serial_ = 0;
};

}  // namespace platform
