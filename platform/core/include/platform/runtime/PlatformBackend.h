#pragma once
#include "platform/render/Viewport.h"
#include "platform/runtime/FrameService.h"
#include "platform/runtime/WindowState.h"
#include "platform/ui/EventSystem.h"

namespace platform {

// What both backends (the window, the headless one) share: they are the frame loop's input and drawing
// service, registered with the Runtime while they live, route the pointer through one EventSystem, turn
// their window's focus and visibility into the app's pause and resume through one WindowState, and keep
// Screen at the size of their output. Game code never sees a backend; the app creates one at start-up.
class PlatformBackend : public FrameService {
public:
    PlatformBackend();
    ~PlatformBackend() override;
    PlatformBackend(const PlatformBackend&) = delete;
    PlatformBackend& operator=(const PlatformBackend&) = delete;

    EventSystem& eventSystem() { return events_; }
    // Where the canvas lies on the output (window or offscreen surface) as last drawn or resized.
    const Viewport& viewport() const { return viewport_; }
    Vector2 WorldToPixel(Vector2 world) const { return viewport_.WorldToPixel(world); }
    Vector2 PixelToWorld(Vector2 pixel) const { return viewport_.PixelToWorld(pixel); }

protected:
    // The output's new layout; Screen follows it.
    void SetViewport(const Viewport& viewport);

    EventSystem events_;
    WindowState windowState_{events_};

private:
    Viewport viewport_;
};

}  // namespace platform
