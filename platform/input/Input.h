#pragma once
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The input state of the current frame, for components that poll it. The backend fills it at the
// start of each frame (before FixedUpdate and Update), so "Down" and "Up" hold for exactly the frame in
// which the key or the pointer changed. The back key (Escape, the phone's back button) is KeyCode::Escape.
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
};

}  // namespace platform
