#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"

namespace game {

// The single-cell item (item 2): a tray piece dragged onto it and let go there becomes the one-cell
// piece '.'. No video pays for it, and none gives it back: OnWatchVideo only says a video would be
// shown, and WatchVideoReward, the reward of one more use, is offered but nothing calls it.
class ItemBlock1x1 : public platform::Component {
public:
    static constexpr int kItem = 2;
    // How near the item a released piece must be, in each axis, bounds excluded (world units).
    static constexpr float kReach = 70.0f;

    // The item in the scene; set before its first frame when empty.
    inline static platform::WeakRef<ItemBlock1x1> Block1x1ItemIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{Block1x1ItemIns};

    // Asked by a tray piece let go at world position p: true, and the item used up, when p lies
    // strictly within kReach of the item in x and in y and a use is left. The button then shows the
    // count and the badge again and stays pressable. An item that is not on screen (the bar hidden)
    // takes no piece.
    bool CheckPositionCanUseItem(platform::Vector3 p);
    void OnWatchVideo();
    void WatchVideoReward();

protected:
    void Start() override;
};

}  // namespace game
