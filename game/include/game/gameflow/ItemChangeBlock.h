#pragma once
#include "platform/scene/Component.h"

namespace game {

// The change-blocks item (item 0): pressed, it asks whether to watch a video; confirmed and watched to
// the end, the tray gets three new pieces from the engine's easier generation, each slot in play a new
// shape and colour (a slot already placed stays empty), and the button shows it has been used. A video
// not available, skipped or failed changes nothing. Offered to the bar: Item3 (the button), the popup's
// yes OnConfirmUsingItem, and ChangeBlock (the video watched); WatchVideoReward, the reward of one
// more use, has no caller.
class ItemChangeBlock : public platform::Component {
public:
    static constexpr int kItem = 0;

    void Item3();
    void OnConfirmUsingItem();
    void ChangeBlock();
    void WatchVideoReward();
};

}  // namespace game
