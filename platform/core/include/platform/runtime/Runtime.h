#pragma once
#include "platform/runtime/FrameService.h"

namespace platform {

// The frame loop. One Frame runs, in this order:
//   1. MainThread::RunPending()            work posted from other threads
//   2. FrameService::PollInput()           every service, in registration order (input events)
//   3. Start (where due), then FixedUpdate as many times as whole fixed steps fit in the game time
//      accumulated so far; each step sees the key and pointer changes since the step before it
//   4. Start (where due: components enabled since), then Update
//   5. delayed Destroy calls that are due, then tweens
//   6. routines due this frame (after the tweens, so that what a routine sets after a wait wins over a
//      tween that ends in the same frame)
//   7. FrameService::Draw()
//   8. end-of-frame routines
//   9. a requested scene load (old scene destroyed, new one built), then Prefs::CommitFrame()
// Objects destroyed during a phase get OnDisable/OnDestroy and are freed at the end of that phase.
class Runtime {
public:
    // deltaTime: the game step before Time::timeScale (a backend may clamp it after a stall);
    // unscaledDeltaTime: the real time since the previous frame.
    static void Frame(float deltaTime, float unscaledDeltaTime);

    static void AddService(FrameService* service);  // not owned; added twice counts once
    static void RemoveService(FrameService* service);

    // Calls OnApplicationPause(paused) on every active and enabled component, then commits Prefs.
    static void Pause(bool paused);
    // Calls OnApplicationQuit on every active and enabled component, then commits Prefs.
    static void Quit();

    // Back to the state of a fresh start, for tests and restarts, in this order: destroys every scene
    // and object (with their callbacks) and stops every routine and tween, leaving one empty active
    // scene; stops the download thread without waiting for its transfers and drops the main-thread work
    // not yet run; forgets the templates and the frame services; puts back an empty in-memory preference
    // store (a store file that was open is committed and closed), the default canvas (size and
    // background), the application state (not quitting, no data folder override, 60 frames a second,
    // the default URL launcher), the input state and Random seeded with a fixed seed; zeroes Time; and
    // last runs every ResetRegistry reset (the game's class-level state). Registered scenes stay
    // registered. The calling thread becomes the main thread.
    static void Reset();

    static bool InFrame();  // true while Frame runs
};

}  // namespace platform
