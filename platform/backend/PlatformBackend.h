#pragma once
#include "platform/ui/EventSystem.h"
#include "platform/scene/FrameService.h"
#include "platform/render/Viewport.h"

namespace platform {

// What both backends (the window, the headless one) share: they are the frame loop's input and drawing
// service, registered with the Runtime while they live, and route the pointer through one EventSystem.
// Game code never sees a backend; the app creates one at start-up.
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
    EventSystem events_;
    Viewport viewport_;
};

}  // namespace platform
