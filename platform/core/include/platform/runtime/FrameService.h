#pragma once

namespace platform {

// Something the frame loop calls at fixed points of every frame: a backend delivering input events,
// a renderer drawing the scene. Register with Runtime::AddService (not owned).
class FrameService {
public:
    virtual ~FrameService() = default;
    virtual void PollInput() {}  // after main-thread work, before the fixed steps
    virtual void Draw() {}  // after the tweens, before the end-of-frame routines
};

}  // namespace platform
