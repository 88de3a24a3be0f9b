#pragma once
#include <vector>

#include "platform/tween/TweenBase.h"
#include "platform/math/Vector3.h"

namespace platform {

// World position along straight segments from where the object starts through the given points, at
// constant speed along the whole path.
class PathTween : public TweenBase {
public:
    PathTween(SceneObject* target, std::vector<Vector3> points, float duration);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Finish() override;

private:
    Vector3 At(float distance) const;

    std::vector<Vector3> waypoints_;  // as given
    std::vector<Vector3> points_;     // the start point, then the waypoints
    std::vector<float> lengths_;    // cumulative length at each point
};

}  // namespace platform
