#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Graphic;

// Routes the one pointer (mouse or first finger) to the UI, in world (canvas) units:
// - a press goes to the topmost active graphic under the pointer that takes hits (drawing order:
//   later siblings and children are on top; kept objects above the active scene), and from it up the
//   parents to the nearest object with a handler of each kind;
// - drag begin, drag and drag end go to the drag handler found at the press, wherever the pointer goes
//   (a drag begins once the pointer has moved dragThreshold units from the press);
// - release goes to the object that took the press; a click follows when the release finds the same
//   click handler as the press.
// A graphic that takes hits but has no handler (a full-screen blocker) swallows the press.
// The backend calls these while it polls input, at the start of a frame.
class EventSystem {
public:
    void PointerDown(Vector2 world);
    void PointerMove(Vector2 world);
    void PointerUp(Vector2 world);
    // Forgets the press in progress, sending nothing: no release, no click, no drag end (the app is
    // leaving the screen and its pause handler settles what was held). Later moves and the release of
    // that press are ignored; the next press starts afresh.
    void Cancel();
    bool pressed() const { return pressed_; }

    float dragThreshold = 10.0f;  // canvas units

    // A tap on `target` without the pointer: the press, release and click handlers found from it up its
    // parents get what a press and release on it send, in that order (the keyboard presses the focused
    // control this way). Nothing happens when it is not active.
    static void Tap(SceneObject* target);

    // The topmost active, enabled graphic with raycastTarget that contains the point; null if none.
    static Graphic* Raycast(Vector2 world);

private:
    void BeginDragIfFar();
    void EndPress(bool allowClick);
    void Forget();  // no press in progress

    bool pressed_ = false;
    PointerEvent event_;
    WeakRef<SceneObject> press_;  // gets the release
    WeakRef<SceneObject> click_;  // the click handler found at the press
    WeakRef<SceneObject> drag_;  // gets the drag events
};

}  // namespace platform
