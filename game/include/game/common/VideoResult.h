#pragma once

namespace game {

// How a rewarded video ended, as both ad network clients report it to the rewarded-video prompt.
// Only Finished earns the reward.
enum class VideoResult {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

}  // namespace game
