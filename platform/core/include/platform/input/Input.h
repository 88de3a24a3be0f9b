#pragma once
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The input state, for components that poll it. The backend fills it at the start of each frame
// (before FixedUpdate and Update). What "Down" and "Up" mean depends on who asks:
// - during a fixed step (FixedUpdate): the key or the pointer changed since the previous fixed step. A
//   press is seen by exactly one fixed step, the first one after it, even when it came in a frame that
//   ran no fixed step, and not by the second of two steps in one frame. Several presses between two
//   fixed steps count as one.
// - everywhere else (Update, routines, ...): it changed in this frame.
// "Held" (GetKey, GetMouseButton) is the same for both. The back key (Escape, the phone's back button)
// is KeyCode::Escape. Nothing here allocates.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Button 0 is the pointer: the left mouse button or the first finger.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    // Where the pointer is (or was last seen), in world (canvas) units.
    static Vector3 mousePosition();

    // --- for backends ---
    static void BeginFrame();  // clears the edges of the previous frame
    static void SetKey(KeyCode key, bool down);
    static void SetPointerPosition(Vector2 world);
    static void SetPointerButton(bool down);
    static void Reset();  // nothing pressed, pointer at the canvas centre

    // --- for the frame loop, around each fixed step ---
    static void BeginFixedStep();  // from here, Down and Up are the ones latched for the fixed steps
    static void EndFixedStep();  // the step has seen them: clears the latched ones, back to the frame's
};

}  // namespace platform
