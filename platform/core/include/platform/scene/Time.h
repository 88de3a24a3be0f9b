#pragma once

namespace platform {

// The clocks, written by the frame loop only (Runtime::Frame) and read by everyone.
class Time {
public:
    static inline float time = 0.0f;  // scaled game time at the start of this frame
    static inline float deltaTime = 0.0f;  // scaled game step of this frame (fixedDeltaTime in FixedUpdate)
    static inline float fixedDeltaTime = 0.02f;  // the fixed step
    static inline float fixedTime = 0.0f;  // game time of the current fixed step
    static inline float unscaledTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;  // real seconds: the sum of the frames' real steps
    static inline int frameCount = 0;  // frames started so far (1 during the first frame)
    static inline float timeScale = 1.0f;
    // The same clocks in double precision, which waits and tweens compare against so that rounding of
    // the float sums never moves an event by a frame.
    static inline double timeAsDouble = 0.0;
    static inline double realtimeAsDouble = 0.0;
};

}  // namespace platform
