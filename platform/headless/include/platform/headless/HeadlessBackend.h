#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/PlatformBackend.h"

struct SDL_Surface;

namespace platform {

// The backend without a window, for tests, simulations and screenshots. Time moves only when the
// caller says (AdvanceFrame, AdvanceSeconds), so runs are exact and instant. Pointer and key events,
// and what a window would hear of its focus and visibility, are queued by the caller and delivered at
// the start of the next frame, as a device's would be.
// Drawing uses the window's drawing code on a software renderer over an offscreen surface, on request
// (Render, WritePng, ReadPixel) or every frame when drawEveryFrame is set. Sound goes to SDL's dummy
// audio driver unless SDL_AUDIODRIVER says otherwise.
class HeadlessBackend : public PlatformBackend {
public:
    struct Options {
        float pixelsPerUnit = 1.0f;  // the offscreen surface is the canvas size times this
        bool drawEveryFrame = false;
    };
    HeadlessBackend();
    explicit HeadlessBackend(Options options);
    ~HeadlessBackend() override;

    static constexpr float kFrameTime = 1.0f / 60.0f;
    // One frame of `dt` seconds (game and real time alike).
    void AdvanceFrame(float dt = kFrameTime);
    // Whole frames of `dt` until at least `seconds` have passed; returns how many ran.
    int AdvanceSeconds(float seconds, float dt = kFrameTime);

    // Queued for the next frame, in world (canvas) units.
    void PointerDown(Vector2 world);
    void PointerMove(Vector2 world);
    void PointerUp(Vector2 world);
    void PressKey(KeyCode key);  // down in the next frame, up in the one after
    // As the window's would: the app pauses when its window stops being usable and resumes when it
    // is usable again (see WindowState).
    void LoseFocus();
    void GainFocus();
    void Minimize();
    void Restore();
    // Conveniences that run frames: a press and release one frame apart; a drag in `steps` moves, one
    // per frame, from press to release.
    void Tap(Vector2 world);
    void Drag(Vector2 from, Vector2 to, int steps = 10);

    // Draws the scene as it is now into the offscreen surface; false (logged) when SDL cannot.
    bool Render();
    // Render, then save as PNG / read one pixel (0xRRGGBBAA; 0 outside the surface or on failure).
    bool WritePng(const std::string& path);
    // The same without logging: empty when the whole PNG reached the file, otherwise one line saying
    // what failed (the file is encoded in memory first and written with every write checked, so a full
    // disk or /dev/full is an error, never a truncated picture reported as written).
    std::string SavePng(const std::string& path);
    uint32_t ReadPixel(int x, int y);
    // The last rendered surface (null before the first Render).
    SDL_Surface* surface() const { return surface_; }

    void PollInput() override;
    void Draw() override;

private:
    struct Queued {
        enum class Kind { Down, Move, Up, KeyDown, FocusLost, FocusGained, Minimized, Restored } kind;
        Vector2 position;
        KeyCode key = KeyCode::None;
    };
    bool EnsureSurface();
    uint32_t PixelAt(int x, int y) const;

    Options options_;
    std::vector<Queued> queue_;
    std::vector<Queued> delivering_;  // swapped with queue_ each frame: no allocation once warm
    std::vector<KeyCode> releaseNextFrame_;
    SDL_Surface* surface_ = nullptr;
    RenderTarget target_;
};

}  // namespace platform
