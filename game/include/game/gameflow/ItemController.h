#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/gameflow/ItemInit.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"

namespace game {

// The item bar: three power-ups, each usable once per game. Their counts of uses left live in the
// preference store under ITEMNUMBER + item index (0 change blocks, 1 bomb, 2 single cell); a missing
// count reads as 1, so a fresh installation offers every item once. A new game started by Play after a
// lost game, by the game-over panel's replay or by the pause panel's replay resets every count to 1;
// one started through Home keeps the counts of the game before. The counts survive closing the app.
//
// The counts are read and written at every use, never cached here, so the store operations are
// class-level: an item works whether or not the bar's controller has started.
class ItemController : public platform::Component {
public:
    static constexpr int kItems = 3;
    inline static const std::string ITEMNUMBER = "ItemNumber_";

    // The bar in the scene; set before its first frame when empty.
    inline static platform::WeakRef<ItemController> ItemControllerIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{ItemControllerIns};

    std::vector<platform::WeakRef<ItemInit>> Item;  // the item buttons of the bar

    // The stored count, 1 when none is stored.
    static int32_t GetItemNumber(int item);
    // Stored count = numberBonus + GetItemNumber(item).
    static void SetItemNumber(int item, int32_t numberBonus);
    // Stored count = stored count - 1, a missing count taken as 0 (so a first use stores -1).
    static void UseItem(int item);

    // Every count back to 1, then the buttons show it.
    void ResetItem();
    // Every button of Item, in list order, shows its stored count.
    void InitItem();

protected:
    void Start() override;

private:
    static std::string Key(int item);
};

}  // namespace game
