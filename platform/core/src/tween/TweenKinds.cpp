/*
 * Implements the tweens that write to a scene object: one drives a single transform property to a
 * target value, the other moves the object along a line of waypoints. TweenBase drives both:
 * Begin() records the start, Apply() writes the place for the eased progress and Finish() writes
 * the exact end. After a delay Begin() runs when the delay is over, so the start is where the
 * object is by then. Each of these steps does nothing once the object is gone.
 */
#include "platform/tween/TweenKinds.h"

#include "platform/scene/SceneObject.h"

namespace platform {

TransformTween::TransformTween(SceneObject* target, Property property, const Vector3& to, float duration)
    : TweenBase(target, duration), property_(property), to_(to) {}

Vector3 TransformTween::Read(const SceneObject& object) const {
    switch (property_) {
        case Property::Position: return object.position();
        case Property::LocalPosition: return object.localPosition;
        case Property::Scale: return object.localScale;
        case Property::Rotation: return object.localEulerAngles;
    }
    return {};
}

void TransformTween::Write(SceneObject& object, const Vector3& value) const {
    switch (property_) {
        case Property::Position: object.SetPosition(value); break;
        case Property::LocalPosition: object.localPosition = value; break;
        case Property::Scale: object.localScale = value; break;
        case Property::Rotation: object.localEulerAngles = value; break;
    }
}

void TransformTween::Begin() {
    if (SceneObject* object = target()) from_ = Read(*object);
}

void TransformTween::Apply(float eased) {
    // Unclamped, because the back eases leave the range 0 to 1 on purpose.
    if (SceneObject* object = target()) Write(*object, Vector3::LerpUnclamped(from_, to_, eased));
}

void TransformTween::Finish() {
    if (SceneObject* object = target()) Write(*object, to_);
}

PathTween::PathTween(SceneObject* target, Space space, std::vector<Vector3> points, float duration)
    : TweenBase(target, duration), space_(space), waypoints_(std::move(points)) {}

// The object's own place becomes the first point, and lengths_[i] is the distance along the path
// up to points_[i]. From (0,0,0) through (3,0,0) and (3,4,0), lengths_ becomes {0, 3, 7}. Both
// lists are rebuilt from waypoints_, which stays untouched.
void PathTween::Begin() {
    SceneObject* object = target();
    if (object == nullptr) return;
    points_.assign(1, space_ == Space::World ? object->position() : object->localPosition);
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    lengths_.assign(points_.size(), 0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        lengths_[i] = lengths_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
    }
}

Vector3 PathTween::At(float distance) const {
    if (points_.size() < 2) return points_.empty() ? Vector3() : points_.front();
    // The segment holding that distance; an ease that overshoots extends the first or last segment.
    size_t segment = 1;
    while (segment + 1 < points_.size() && lengths_[segment] < distance) ++segment;
    // With lengths_ {0, 3, 7}, distance 5 falls in segment 2: start is 3, length is 4 and t is
    // 0.5, halfway between the second and third points.
    const float start = lengths_[segment - 1];
    const float length = lengths_[segment] - start;
    // Two equal points in a row make a segment of no length; going straight to its end avoids a
    // division by zero.
    const float t = length > 0.0f ? (distance - start) / length : 1.0f;
    return Vector3::LerpUnclamped(points_[segment - 1], points_[segment], t);
}

void PathTween::Apply(float eased) {
    SceneObject* object = target();
    if (object == nullptr || points_.empty()) return;
    // Progress is scaled by the whole length, so the speed does not depend on how the waypoints
    // are spaced.
    MoveTo(*object, At(eased * lengths_.back()));
}

void PathTween::Finish() {
    SceneObject* object = target();
    if (object == nullptr || points_.empty()) return;
    MoveTo(*object, points_.back());
}

void PathTween::MoveTo(SceneObject& object, const Vector3& point) const {
    if (space_ == Space::World) {
        object.SetPosition(point);
    } else {
        object.localPosition = point;
    }
}

}  // namespace platform
