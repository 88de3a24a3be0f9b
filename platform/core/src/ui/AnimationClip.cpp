/*
 * Collects a clip's timed entries, each holding either a step that starts a tween or a plain
 * action. Negative times become 0.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>

namespace platform {

AnimationClip& AnimationClip::Tween(float atSeconds, Step start) {
    entries_.push_back({std::max(atSeconds, 0.0f), std::move(start), nullptr});
    return *this;
}

AnimationClip& AnimationClip::Call(float atSeconds, Action action) {
    entries_.push_back({std::max(atSeconds, 0.0f), nullptr, std::move(action)});
    return *this;
}

}  // namespace platform
