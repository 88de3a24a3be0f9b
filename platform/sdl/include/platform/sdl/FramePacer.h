#pragma once
#include <chrono>

namespace platform {

// The window's frame clock. Each frame starts one period after the start of the one before, or at once
// when that one ran longer (no burst of frames to catch up); between frames the thread sleeps, it never
// spins. The period is the display's refresh (60 Hz when the display does not say), or the app's target
// frame rate where that is lower: faster frames would never be seen.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kDefaultRefreshRate = 60;
    // Seconds between frame starts. `refreshRate` 0 or less: unknown; `targetFrameRate` 0 or less: none.
    // When the present itself waits for the display (`vsync`), the timer aims a little shorter, so that it
    // only paces the frames that present nothing and never makes a presented one miss its refresh.
    static double Period(int refreshRate, int targetFrameRate, bool vsync);

    // Marks the start of a frame; returns the real seconds since the previous start (the first frame:
    // one default refresh).
    double StartFrame();
    // Sleeps until `period` seconds after the start of this frame.
    void SleepUntilDue(double period) const;

private:
    Clock::time_point start_{};
    bool started_ = false;
};

}  // namespace platform
