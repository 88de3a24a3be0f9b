/*
 * Trades one item for a new deal of pieces. Item3 asks, OnConfirmUsingItem goes on to the video,
 * and ChangeBlock spends the item and requests the deal through GameCtr. WatchVideoReward adds one
 * to the stored count and redraws the button.
 */
#include "game/gameflow/ItemChangeBlock.h"

#include "game/config/Context.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/gameflow/ItemVideo.h"
#include "game/shell/SoundController.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace game {

void ItemChangeBlock::Item3() { ItemVideo::Ask(this, "CHANGE BLOCKS", &ItemChangeBlock::OnConfirmUsingItem); }

void ItemChangeBlock::OnConfirmUsingItem() {
    ItemVideo::Watch(this, "item_change_block", &ItemChangeBlock::ChangeBlock);
}

// The new pieces come from the worker; until they are dealt the tray takes no drag.
void ItemChangeBlock::ChangeBlock() {
    // Without a live game controller there is no deal to ask for, so the count is left as it is.
    if (GameController* game = GameController::GameControllerIns.get()) {
        ItemController::UseItem(kItem);
        if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayItemSound();
        game->GameCtr(DealMode::kChangeBlocks);
    }
    if (ItemInit* button = GetComponent<ItemInit>()) button->UseItem();
    Context::timeStartAds = Time::realtimeSinceStartup;
}

void ItemChangeBlock::WatchVideoReward() {
    ItemController::SetItemNumber(kItem, 1);
    if (ItemInit* button = GetComponent<ItemInit>()) button->OnButton();
}

}  // namespace game
