/*
 * Keeps a count per item in Prefs, under ITEMNUMBER plus the item's index, and has the buttons
 * listed in Item redraw from it.
 */
#include "game/gameflow/ItemController.h"

#include "platform/prefs/Prefs.h"

using namespace platform;

namespace game {

std::string ItemController::Key(int item) { return ITEMNUMBER + std::to_string(item); }

int32_t ItemController::GetItemNumber(int item) { return Prefs::GetInt(Key(item), 1); }

// Adds to the stored count rather than replacing it: with 2 stored, a bonus of 1 writes 3.
void ItemController::SetItemNumber(int item, int32_t numberBonus) {
    Prefs::SetInt(Key(item), numberBonus + GetItemNumber(item));
}

void ItemController::UseItem(int item) { Prefs::SetInt(Key(item), Prefs::GetInt(Key(item), 0) - 1); }

void ItemController::ResetItem() {
    for (int item = 0; item < kItems; ++item) Prefs::SetInt(Key(item), 1);
    // Comes after the writes, since each button reads its count back.
    InitItem();
}

void ItemController::InitItem() {
    for (const WeakRef<ItemInit>& button : Item)
        if (ItemInit* init = button.get()) init->initItem();
}

void ItemController::Start() {
    if (!ItemControllerIns) ItemControllerIns = this;
    InitItem();
}

}  // namespace game
