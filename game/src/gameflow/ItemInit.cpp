/*
 * Draws one item's button from the count in ItemController: a number while any are left, the
 * ImVideo badge once there are none.
 */
#include "game/gameflow/ItemInit.h"

#include <string>

#include "game/gameflow/ItemController.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace game {

// A count of 3 shows "3" and no badge; 0 or below shows an empty text and the badge.
void ItemInit::ShowCount(int32_t count) {
    const bool left = count >= 1;
    if (Text* text = txNumber.get()) text->text = left ? std::to_string(count) : "";
    if (Image* badge = ImVideo.get()) badge->gameObject()->SetActive(!left);
}

void ItemInit::ShowUsed(bool used) {
    if (Button* button = buttonItem.get()) button->interactable = !used;
    if (SceneObject* mark = imageUsed.get()) mark->SetActive(used);
}

void ItemInit::initItem() {
    const int32_t count = ItemController::GetItemNumber(number);
    ShowCount(count);
    ShowUsed(count < 1);
}

// Refreshes the number and badge but leaves the used mark and the button's interactable state
// alone; initItem is what sets those from the count.
void ItemInit::OnButton() {
    const int32_t count = ItemController::GetItemNumber(number);
    ShowCount(count);
    if (count < 1)
        if (Image* badge = ImVideo.get()) Tween::Scale(badge->gameObject(), 1.0f, kBadgePopSeconds);
}

// The count is written back unchanged: a missing one becomes a stored 1.
void ItemInit::UseItem() {
    ItemController::SetItemNumber(number, 0);
    ShowUsed(true);
}

}  // namespace game
