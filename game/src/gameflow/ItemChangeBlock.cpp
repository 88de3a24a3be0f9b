#include "game/gameflow/ItemChangeBlock.h"

#include "game/config/Context.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/messaging/ConfirmPopup.h"
#include "game/shell/SoundController.h"
#include "platform/scene/Time.h"

using namespace platform;

void ItemChangeBlock::Item3() {
    ConfirmPopup* popup = ConfirmPopup::Init();
    if (popup == nullptr) return;
    const WeakRef<ItemChangeBlock> self = this;
    popup->ShowPopup(
        "CHANGE BLOCKS", "Watch a small video to use this item?",
        [self] {
            if (ItemChangeBlock* item = self.get()) item->OnConfirmUsingItem();
        },
        {}, "YES", "NO", {}, true, true);
}

// The video takes the player out of the game: the pause or resume it causes opens no pause panel.
void ItemChangeBlock::OnConfirmUsingItem() {
    Context::isUsingItem = true;
    Context::timeStartAds = Time::realtimeSinceStartup;
    const WeakRef<ItemChangeBlock> self = this;
    Context::ShowVideoAds("item_change_block", [self] {
        if (ItemChangeBlock* item = self.get()) item->ChangeBlock();
    });
}

// The new pieces come from the worker; until they are dealt the tray takes no drag.
void ItemChangeBlock::ChangeBlock() {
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
