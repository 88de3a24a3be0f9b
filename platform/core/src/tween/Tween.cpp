/*
 * Creates tweens, which change a scene object's transform or feed interpolated values to a setter
 * over time. Each creation call builds one kind of tween, gives its ownership to TweenList and
 * returns a handle that finds it again by id. UpdateAll() then moves the whole list on by the
 * frame's time step. Creation and UpdateAll() belong on the main thread.
 */
#include "platform/tween/Tween.h"

#include <memory>

#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenKinds.h"
#include "platform/tween/TweenList.h"

namespace platform {
namespace {

// A null or no longer living target adds nothing to the list and gives a default handle. A
// duration of zero is allowed: the tween writes its end value at its first advance after any
// delay.
TweenHandle AddTransform(SceneObject* target, TransformTween::Property property, const Vector3& to, float duration) {
    MainThread::Require("Tween creation");
    if (target == nullptr || !target->IsAlive()) return {};
    return TweenHandle(TweenList::Add(std::make_unique<TransformTween>(target, property, to, duration)));
}

TweenHandle AddPath(SceneObject* target, PathTween::Space space, std::vector<Vector3> points, float duration) {
    MainThread::Require("Tween creation");
    if (target == nullptr || !target->IsAlive()) return {};
    return TweenHandle(TweenList::Add(std::make_unique<PathTween>(target, space, std::move(points), duration)));
}

}  // namespace

TweenHandle Tween::Move(SceneObject* target, const Vector3& worldTo, float duration) {
    return AddTransform(target, TransformTween::Property::Position, worldTo, duration);
}

TweenHandle Tween::MoveLocal(SceneObject* target, const Vector3& localTo, float duration) {
    return AddTransform(target, TransformTween::Property::LocalPosition, localTo, duration);
}

TweenHandle Tween::MovePath(SceneObject* target, std::vector<Vector3> worldPoints, float duration) {
    return AddPath(target, PathTween::Space::World, std::move(worldPoints), duration);
}

TweenHandle Tween::MoveLocalPath(SceneObject* target, std::vector<Vector3> localPoints, float duration) {
    return AddPath(target, PathTween::Space::Local, std::move(localPoints), duration);
}

TweenHandle Tween::Scale(SceneObject* target, const Vector3& to, float duration) {
    return AddTransform(target, TransformTween::Property::Scale, to, duration);
}

TweenHandle Tween::Scale(SceneObject* target, float uniformTo, float duration) {
    return Scale(target, Vector3(uniformTo, uniformTo, uniformTo), duration);
}

// The angles are interpolated one by one as plain numbers, so a turn from 350 to 10 passes through
// 180 instead of taking the short way round.
TweenHandle Tween::Rotate(SceneObject* target, const Vector3& eulerTo, float duration) {
    return AddTransform(target, TransformTween::Property::Rotation, eulerTo, duration);
}

// A null owner is accepted and ties the tween to no object, so it runs until it finishes or is
// killed. An owner that is given must be alive.
template <class T>
TweenHandle Tween::Value(const T& from, const T& to, float duration, std::function<void(const T&)> setter,
                         SceneObject* owner) {
    MainThread::Require("Tween creation");
    if (owner != nullptr && !owner->IsAlive()) return {};
    return TweenHandle(TweenList::Add(std::make_unique<ValueTween<T>>(from, to, duration, std::move(setter), owner)));
}

// The template's body is in this source file alone, so other sources can link only against the
// types instantiated here. A new value type needs its own line.
template TweenHandle Tween::Value<float>(const float&, const float&, float, std::function<void(const float&)>,
                                         SceneObject*);
template TweenHandle Tween::Value<Vector2>(const Vector2&, const Vector2&, float, std::function<void(const Vector2&)>,
                                           SceneObject*);
template TweenHandle Tween::Value<Vector3>(const Vector3&, const Vector3&, float, std::function<void(const Vector3&)>,
                                           SceneObject*);
template TweenHandle Tween::Value<Color>(const Color&, const Color&, float, std::function<void(const Color&)>,
                                         SceneObject*);

// Tweens are matched by instance ID and only marked dead, not erased, so this may be called from a
// tween's callback while the list is being advanced.
void Tween::Kill(SceneObject* target) {
    if (target != nullptr) TweenList::KillTarget(target->GetInstanceID());
}

int Tween::ActiveCount() { return TweenList::Count(); }

// Meant to run once per frame: a second call in the same frame would apply the same time step
// again.
void Tween::UpdateAll() {
    MainThread::Require("Tween::UpdateAll");
    TweenList::AdvanceAll(Time::deltaTime);
}

// During an update the tweens are only marked dead, because destroying them would pull away the
// one whose callback is running. Otherwise they are destroyed at once.
void Tween::KillAll() { TweenList::Clear(); }

}  // namespace platform
