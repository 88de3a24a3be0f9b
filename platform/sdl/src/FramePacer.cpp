#include "platform/sdl/FramePacer.h"

#include <thread>

namespace platform {

double FramePacer::Period(int refreshRate, int targetFrameRate, bool vsync) {
    const int display = refreshRate > 0 ? refreshRate : kDefaultRefreshRate;
    if (targetFrameRate > 0 && targetFrameRate < display) return 1.0 / targetFrameRate;
    // A display's rate is given in whole hertz (59.94 Hz says 60); 2 % is well past that rounding.
    return (vsync ? 0.98 : 1.0) / display;
}

double FramePacer::StartFrame() {
    const Clock::time_point now = Clock::now();
    const double step = started_ ? std::chrono::duration<double>(now - start_).count() : 1.0 / kDefaultRefreshRate;
    start_ = now;
    started_ = true;
    return step;
}

void FramePacer::SleepUntilDue(double period) const {
    const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    std::this_thread::sleep_until(start_ + wait);
}

}  // namespace platform
