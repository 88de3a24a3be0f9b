#pragma once

namespace platform {

class PlatformBackend;

// The size in pixels of what the game is shown on: the window's drawable area as the backend last drew
// or resized it (more pixels than window points on a high-density screen), or the headless backend's
// offscreen surface. 0 x 0 until a backend has started. Main thread.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }

private:
    friend class PlatformBackend;  // the running backend keeps it up to date
    static void Set(int width, int height) {
        width_ = width;
        height_ = height;
    }

    inline static int width_ = 0;
    inline static int height_ = 0;
};

}  // namespace platform
