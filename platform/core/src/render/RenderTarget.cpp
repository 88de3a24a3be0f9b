/*
 * Owns an SDL renderer, made for a window or for a surface, and gives each one a serial number
 * that is never handed out twice. The serial is in LiveSerials from construction until Destroy,
 * and it moves along with the renderer. A texture that remembers the serial can therefore ask
 * IsAlive whether its renderer still exists without touching a pointer that may dangle.
 */
#include "platform/render/RenderTarget.h"

#include <string>
#include <unordered_set>

#include <SDL.h>

#include "platform/render/NativeRender.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

// Serials of the renderers alive now; drawing happens on the main thread only.
std::unordered_set<uint64_t>& LiveSerials() {
    static std::unordered_set<uint64_t> live;
    return live;
}

// Starts at 1 because serial 0 stands for no renderer, and IsAlive rejects it.
uint64_t nextSerial = 1;

RenderTarget Over(SDL_Renderer* renderer) {
    return RenderTarget(renderer ? std::make_unique<NativeRenderer>(NativeRenderer{renderer}) : nullptr);
}

}  // namespace

RenderTarget::RenderTarget() = default;

RenderTarget::RenderTarget(std::unique_ptr<NativeRenderer> renderer) : renderer_(std::move(renderer)) {
    if (renderer_ && !renderer_->renderer) renderer_.reset();
    if (renderer_) {
        serial_ = nextSerial++;
        LiveSerials().insert(serial_);
        SDL_SetRenderDrawBlendMode(renderer_->renderer, SDL_BLENDMODE_BLEND);
    }
}

RenderTarget RenderTargetForWindow(SDL_Window* window, bool software) {
    SDL_Renderer* renderer = nullptr;
    if (!software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached when software was asked for and also when the accelerated renderer could not be
    // created.
    if (!renderer) {
        // Left to itself, SDL would show the software renderer's picture through an accelerated one.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) Log::Error(std::string("Drawing: cannot create a renderer for the window: ") + SDL_GetError());
    return Over(renderer);
}

// The renderer draws straight into the surface and does not own it, so the surface must outlive
// the target.
RenderTarget RenderTargetForSurface(SDL_Surface* surface) {
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) Log::Error(std::string("Drawing: cannot create an offscreen renderer: ") + SDL_GetError());
    return Over(renderer);
}

RenderTarget::~RenderTarget() { Destroy(); }

RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : renderer_(std::move(other.renderer_)), serial_(other.serial_) {
    other.serial_ = 0;
}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept {
    if (this != &other) {
        // The old renderer goes first; otherwise its serial would be overwritten and stay listed
        // as alive.
        Destroy();
        renderer_ = std::move(other.renderer_);
        serial_ = other.serial_;
        other.serial_ = 0;
    }
    return *this;
}

bool RenderTarget::IsAlive(uint64_t serial) { return serial != 0 && LiveSerials().count(serial) != 0; }

void RenderTarget::Destroy() {
    if (!renderer_) return;
    LiveSerials().erase(serial_);
    SDL_DestroyRenderer(renderer_->renderer);
    renderer_.reset();
    serial_ = 0;
}

}  // namespace platform
