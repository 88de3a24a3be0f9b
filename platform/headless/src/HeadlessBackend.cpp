#include "platform/headless/HeadlessBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/SceneRenderer.h"

namespace platform {

namespace {

// SDL_image writes through an SDL_RWops; this one appends to a byte vector, so nothing reaches the file
// until the picture is whole.
size_t AppendToVector(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    return count;
}

bool EncodePng(SDL_Surface* surface, std::vector<uint8_t>& png) {
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return false;
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = AppendToVector;
    out->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    out->hidden.unknown.data1 = &png;
    return IMG_SavePNG_RW(surface, out, 1) == 0 && !png.empty();
}

// Every byte written and the file closed, or one line naming the file and the system's reason.
std::string WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = "cannot write " + path + ": " + std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return why;
        }
        done += size_t(n);
    }
    if (::close(fd) != 0) return "cannot write " + path + ": " + std::strerror(errno);
    return "";
}

}  // namespace

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

HeadlessBackend::HeadlessBackend(Options options) : options_(options) {
    // No sound card is needed to run the game's sounds through the mixer: the dummy driver consumes them.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const int w = int(std::lround(Canvas::width() * options_.pixelsPerUnit));
    const int h = int(std::lround(Canvas::height() * options_.pixelsPerUnit));
    SetViewport(Viewport(Canvas::size(), w, h));
    Input::Reset();
}

HeadlessBackend::~HeadlessBackend() {
    target_ = RenderTarget();  // the renderer goes before the surface it draws on
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::AdvanceFrame(float dt) { Runtime::Frame(dt, dt); }

int HeadlessBackend::AdvanceSeconds(float seconds, float dt) {
    if (dt <= 0) return 0;
    // Frame counts are whole: a tiny tolerance keeps 0.5 s at 1/60 from becoming 31 frames.
    const int frames = int(std::ceil(double(seconds) / double(dt) - 1e-4));
    for (int i = 0; i < frames; ++i) AdvanceFrame(dt);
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
        PointerMove(Vector2::Lerp(from, to, float(i) / float(steps)));
        AdvanceFrame();
    }
    PointerUp(to);
    AdvanceFrame();
}

void HeadlessBackend::PollInput() {
    Input::BeginFrame();
    for (KeyCode key : releaseNextFrame_) Input::SetKey(key, false);
    releaseNextFrame_.clear();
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
    if (surface_ && surface_->w == w && surface_->h == h && target_) return true;
    target_ = RenderTarget();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Headless drawing: cannot create a ") + std::to_string(w) + " x " + std::to_string(h) +
                   " surface: " + SDL_GetError());
        return false;
    }
    target_ = RenderTarget::ForSurface(surface_);
    return bool(target_);
}

bool HeadlessBackend::Render() {
    if (!EnsureSurface()) return false;
    SetViewport(Viewport(Canvas::size(), surface_->w, surface_->h));
    SceneRenderer::Draw(target_, viewport());
    SDL_RenderPresent(target_.renderer());
    return true;
}

bool HeadlessBackend::WritePng(const std::string& path) {
    const std::string why = SavePng(path);
    if (!why.empty()) Log::Error("Screenshot: " + why);
    return why.empty();
}

std::string HeadlessBackend::SavePng(const std::string& path) {
    if (!Render()) return "cannot draw the scene for " + path;
    std::vector<uint8_t> png;
    if (!EncodePng(surface_, png)) return "cannot encode " + path + ": " + IMG_GetError();
    return WriteWholeFile(path, png);
}

uint32_t HeadlessBackend::ReadPixel(int x, int y) {
    if (!Render()) return 0;
    return PixelAt(x, y);
}

uint32_t HeadlessBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | uint32_t(a);
}

}  // namespace platform
