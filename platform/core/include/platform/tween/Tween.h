#pragma once
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class SceneObject;

// Tweens of scene objects and of any value, advanced in the tween phase of each frame in scaled game
// time. A tween starts from the property's value when it is created (a delayed one: when its delay is
// over), first moves in the frame after the one it was created in (no time has passed for it before),
// and writes exactly its target value once its duration has passed.
// Several tweens may act on one property: each frame the most recently created one writes last.
// A tween dies (without OnComplete) when its target object is destroyed.
class Tween {
public:
    static TweenHandle Move(SceneObject* target, const Vector3& worldTo, float duration);
    static TweenHandle MoveLocal(SceneObject* target, const Vector3& localTo, float duration);
    // Along straight segments from the current world position through `worldPoints`, at constant
    // speed along the whole path (the ease shapes the progress along it).
    static TweenHandle MovePath(SceneObject* target, std::vector<Vector3> worldPoints, float duration);
    // The same with the points in the object's local space (relative to its parent, in its units):
    // from the current local position, ending exactly at the last point.
    static TweenHandle MoveLocalPath(SceneObject* target, std::vector<Vector3> localPoints, float duration);
    static TweenHandle Scale(SceneObject* target, const Vector3& to, float duration);
    static TweenHandle Scale(SceneObject* target, float uniformTo, float duration);
    // Local Euler angles, interpolated as numbers (0 -> 360 turns once round).
    static TweenHandle Rotate(SceneObject* target, const Vector3& eulerTo, float duration);

    // Any value: the setter receives the interpolated value every step. With an owner, the tween dies
    // with that object. T: float, Vector2, Vector3 or Color.
    template <class T>
    static TweenHandle Value(const T& from, const T& to, float duration, std::function<void(const T&)> setter,
                             SceneObject* owner = nullptr);

    static void Kill(SceneObject* target);  // every tween of the target (or owned by it)
    static int ActiveCount();
    // The tween phase of the frame loop; and clearing everything for Runtime::Reset.
    static void UpdateAll();
    static void KillAll();
};

// The supported value types, compiled in Tween.cpp.
extern template TweenHandle Tween::Value<float>(const float&, const float&, float, std::function<void(const float&)>,
                                                SceneObject*);
extern template TweenHandle Tween::Value<Vector2>(const Vector2&, const Vector2&, float,
                                                  std::function<void(const Vector2&)>, SceneObject*);
extern template TweenHandle Tween::Value<Vector3>(const Vector3&, const Vector3&, float,
                                                  std::function<void(const Vector3&)>, SceneObject*);
extern template TweenHandle Tween::Value<Color>(const Color&, const Color&, float, std::function<void(const Color&)>,
                                                SceneObject*);

}  // namespace platform
