#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenBase.h"

namespace platform {

// Every live tween in creation order, which is also the order they write in each frame (so the most
// recently created one writes last). Stepping allocates nothing; finished tweens are removed after
// the pass.
class TweenList {
public:
    static uint64_t Add(std::unique_ptr<TweenBase> tween);
    static TweenBase* Find(uint64_t id);  // null once over
    static void AdvanceAll(float deltaTime);
    static void KillTarget(uint64_t instanceId);
    static void Clear();
    static int Count();
};

}  // namespace platform
