#pragma once
#include <cstdint>

namespace game {

// The deal modes the game driver keeps in Replay (and GameCtr takes): what the worker's next delivery
// deals. They are plain numbers that are compared and handed around as such; a value not named here
// is handled like kPlaying.
struct DealMode {
    static constexpr int32_t kRestorePending = -1;  // the scene has just started: Play restores the saved tray
    // A first start, or Play after a lost game: three new pieces into the slots the save holds in play.
    static constexpr int32_t kFirstDeal = -2;
    static constexpr int32_t kNextDeal = 0;  // the tray is empty: three new pieces
    static constexpr int32_t kPlaying = 1;  // nothing to deal
    static constexpr int32_t kNewGame = 3;  // an empty board and three new pieces
    static constexpr int32_t kChangeBlocks = 4;  // the change-blocks item: new pieces, easier generation
};

}  // namespace game
