#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/NotCopied.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/AnimationClip.h"

namespace platform {

// Plays named clips on its object. Playing a clip stops the one playing before (its tweens stay where
// they are); a clip also stops when the object is deactivated or destroyed.
class AnimationPlayer : public Component {
public:
    std::vector<AnimationClip> clips;

    AnimationClip& AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    // False (and an error line) for a clip the player does not have.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playing {
        std::string clip;
        std::vector<TweenHandle> tweens;
    };
    NotCopied<Playing> playing_;
};

}  // namespace platform
