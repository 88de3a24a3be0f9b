#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/TweenHandle.h"

namespace platform {

class SceneObject;

// A named animation: tweens (and instant actions) started at given times after the clip is played,
// each on the player's object or on something found from it (a child by path). Steps receive the
// player's object, so a clip belongs to no object and clones of a template share their clips freely.
//     AnimationClip eat("Eat");
//     eat.Tween(0.0f, [](SceneObject& cell) { return Tween::Scale(&cell, 1.2f, 0.08f); })
//        .Tween(0.08f, [](SceneObject& cell) { return Tween::Scale(&cell, 0.0f, 0.25f); });
// A tween that starts later starts from the value its property has then.
class AnimationClip {
public:
    using Step = std::function<TweenHandle(SceneObject& player)>;
    using Action = std::function<void(SceneObject& player)>;

    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    AnimationClip& Tween(float atSeconds, Step start);
    AnimationClip& Call(float atSeconds, Action action);

    const std::string& name() const { return name_; }

private:
    friend class AnimationPlayer;
    struct Entry {
        float at;
        Step start;  // set for a tween step
        Action action;  // set for an instant step
    };
    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace platform
