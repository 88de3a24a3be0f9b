/*
 * Runs the game without a window: the caller queues input and steps the frames. The event methods
 * only append to queue_, and PollInput later hands the entries, in order, to events_, windowState_
 * and Input. Drawing goes through EnsureSurface, which keeps an offscreen surface and its render
 * target matched to the canvas size; saving a PNG or reading a pixel draws a fresh picture first.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cmath>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/render/NativeRender.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SceneRenderer.h"

namespace platform {

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

HeadlessBackend::HeadlessBackend(Options options) : options_(options) {
    // No sound card is needed to run the game's sounds through the mixer: the dummy driver consumes them.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const int w = int(std::lround(Canvas::width() * options_.pixelsPerUnit));
    const int h = int(std::lround(Canvas::height() * options_.pixelsPerUnit));
    // Set before any surface exists, so the viewport is known even in a run that draws nothing.
    SetViewport(Viewport(Canvas::size(), w, h));
    Input::Reset();
}

HeadlessBackend::~HeadlessBackend() {
    target_ = RenderTarget();  // the renderer goes before the surface it draws on
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::AdvanceFrame(float dt) { Runtime::Frame(dt, dt); }

int HeadlessBackend::AdvanceSeconds(float seconds, float dt) {
    // A step of zero or less would never reach the asked time, and zero would be a divisor below.
    if (dt <= 0) return 0;
    // Frame counts are whole: a tiny tolerance keeps 0.5 s at 1/60 from becoming 31 frames.
    const int frames = int(std::ceil(double(seconds) / double(dt) - 1e-4));
    for (int i = 0; i < frames; ++i) AdvanceFrame(dt);
    // Negative seconds give a negative count, for which the loop runs nothing.
    return frames > 0 ? frames : 0;
}

void HeadlessBackend::PointerDown(Vector2 world) { queue_.push_back({Queued::Kind::Down, world}); }
void HeadlessBackend::PointerMove(Vector2 world) { queue_.push_back({Queued::Kind::Move, world}); }
void HeadlessBackend::PointerUp(Vector2 world) { queue_.push_back({Queued::Kind::Up, world}); }
void HeadlessBackend::PressKey(KeyCode key) { queue_.push_back({Queued::Kind::KeyDown, {}, key}); }
void HeadlessBackend::LoseFocus() { queue_.push_back({Queued::Kind::FocusLost, {}}); }
void HeadlessBackend::GainFocus() { queue_.push_back({Queued::Kind::FocusGained, {}}); }
void HeadlessBackend::Minimize() { queue_.push_back({Queued::Kind::Minimized, {}}); }
void HeadlessBackend::Restore() { queue_.push_back({Queued::Kind::Restored, {}}); }

void HeadlessBackend::Tap(Vector2 world) {
    PointerDown(world);
    AdvanceFrame();
    PointerUp(world);
    AdvanceFrame();
}

void HeadlessBackend::Drag(Vector2 from, Vector2 to, int steps) {
    steps = steps < 1 ? 1 : steps;
    PointerDown(from);
    AdvanceFrame();
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1 because the press is already at `from`, and ends exactly on `to`: 4 steps
        // use 0.25, 0.5, 0.75 and 1. With the press and the release the whole drag takes steps + 2
        // frames.
        PointerMove(Vector2::Lerp(from, to, float(i) / float(steps)));
        AdvanceFrame();
    }
    PointerUp(to);
    AdvanceFrame();
}

void HeadlessBackend::PollInput() {
    Input::BeginFrame();
    // Old keys go up before the queue is read; the other way round, a key pressed again in this
    // frame would be released at once.
    for (KeyCode key : releaseNextFrame_) Input::SetKey(key, false);
    releaseNextFrame_.clear();
    // A handler may queue further events while the loop runs. After the swap they land in the
    // other vector and wait for the next frame, instead of growing the one being walked.
    delivering_.swap(queue_);
    for (const Queued& q : delivering_) {
        switch (q.kind) {
            case Queued::Kind::Down: events_.PointerDown(q.position); break;
            case Queued::Kind::Move: events_.PointerMove(q.position); break;
            case Queued::Kind::Up: events_.PointerUp(q.position); break;
            case Queued::Kind::KeyDown:
                Input::SetKey(q.key, true);
                releaseNextFrame_.push_back(q.key);
                break;
            case Queued::Kind::FocusLost: windowState_.SetFocused(false); break;
            case Queued::Kind::FocusGained: windowState_.SetFocused(true); break;
            case Queued::Kind::Minimized: windowState_.SetVisible(false); break;
            case Queued::Kind::Restored: windowState_.SetVisible(true); break;
        }
    }
    delivering_.clear();
}

void HeadlessBackend::Draw() {
    if (options_.drawEveryFrame) Render();
}

bool HeadlessBackend::EnsureSurface() {
    const int w = int(std::lround(Canvas::width() * options_.pixelsPerUnit));
    const int h = int(std::lround(Canvas::height() * options_.pixelsPerUnit));
    // The canvas size may have changed since the last drawing, so both sides are compared each
    // time.
    if (surface_ && surface_->w == w && surface_->h == h && target_) return true;
    target_ = RenderTarget();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // surface_ is null here, so the next call tries to create it again.
    if (!surface_) {
        Log::Error(std::string("Headless drawing: cannot create a ") + std::to_string(w) + " x " + std::to_string(h) +
                   " surface: " + SDL_GetError());
        return false;
    }
    target_ = RenderTargetForSurface(surface_);
    return bool(target_);
}

bool HeadlessBackend::Render() {
    if (!EnsureSurface()) return false;
    // The surface may just have been rebuilt in another size, and the viewport has to follow
    // before the scene is laid out on it.
    SetViewport(Viewport(Canvas::size(), surface_->w, surface_->h));
    SceneRenderer::Draw(target_, viewport());
    // SDL queues drawing commands; presenting carries them out, so the surface holds the finished
    // picture when its pixels are read.
    SDL_RenderPresent(SdlRenderer(target_));
    return true;
}

bool HeadlessBackend::WritePng(const std::string& path) {
    const std::string why = SavePng(path);
    if (!why.empty()) Log::Error("Screenshot: " + why);
    return why.empty();
}

std::string HeadlessBackend::SavePng(const std::string& path) {
    if (!Render()) return "cannot draw the scene for " + path;
    // The qualified name picks the namespace's function; a plain SavePng would find this member.
    return platform::SavePng(surface_, path);
}

uint32_t HeadlessBackend::ReadPixel(int x, int y) {
    // Draws the whole scene on each call, so reading many pixels this way costs as many drawings.
    if (!Render()) return 0;
    return PixelAt(x, y);
}

uint32_t HeadlessBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows lie pitch bytes apart, which can be more than w * 4, so the row is found in bytes
    // before it is read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    // Red goes into the highest byte: r 255, g 128, b 0, a 255 gives 0xFF8000FF.
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | uint32_t(a);
}

}  // namespace platform
