/*
 * Clears a cross on the board by two routes. OnUseBoom asks first, then confirmation leads through
 * ItemVideo::Watch to OnBoom and a routine that waits out the fuse before spending the item.
 * OncLickBoom checks the stored count, then spends and clears at once. OnDragBoom only moves the
 * object and reports its place to the board, spending nothing.
 */
#include "game/gameflow/ItemBoom.h"

#include "game/config/Context.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/gameflow/ItemVideo.h"
#include "game/playfield/SquareController.h"
#include "game/shell/SoundController.h"
#include "platform/input/Input.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/Time.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {

void PlayItemSound() {
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayItemSound();
}

// The board tells the driver about the cells it cleared (a piece may fit now).
void ClearTheCross() {
    if (SquareController* board = SquareController::SquareControllerIns.get()) board->DestroyCross();
}

void SetShown(SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void ItemBoom::OnUseBoom() { ItemVideo::Ask(this, "USING BOMB", &ItemBoom::OnConfirmUsingBomb); }

void ItemBoom::OnConfirmUsingBomb() { ItemVideo::Watch(this, "item_boom", &ItemBoom::OnBoom); }

// The routine belongs to this component, so the object must stay active through the fuse: if it is
// stopped before then, nothing is spent and no cell is cleared.
void ItemBoom::OnBoom() { StartRoutine(IEUsingBoom()); }

// The fuse burns in real time. When the blast shows, the bomb it stands for is gone from the board.
Routine ItemBoom::IEUsingBoom() {
    Context::timeStartAds = Time::realtimeSinceStartup;
    SetShown(iconBomb ? iconBomb->gameObject() : nullptr, true);
    co_await WaitForSecondsRealtime{kFuseSeconds};
    SetShown(effect.get(), true);
    // iconBomb is looked up again because its object may have gone during the wait.
    SetShown(iconBomb ? iconBomb->gameObject() : nullptr, false);
    ItemController::UseItem(kItem);
    if (ItemInit* button = GetComponent<ItemInit>()) button->UseItem();
    PlayItemSound();
    ClearTheCross();
}

void ItemBoom::OncLickBoom() {
    vtMouse = Input::mousePosition();
    if (ItemController::GetItemNumber(kItem) <= 0) {
        Log::Info("Show Video");
        return;
    }
    ItemController::UseItem(kItem);
    PlayItemSound();
    if (Image* icon = iconBomb.get()) {
        icon->gameObject()->SetActive(true);
        icon->gameObject()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    }
    ClearTheCross();
}

void ItemBoom::OnDragBoom() {
    vtMouse = Input::mousePosition();
    if (ItemController::GetItemNumber(kItem) <= 0) return;
    // The bomb is held at an offset from the pointer: a mouse at (100, 200) puts it at (80, 270),
    // and the board checks that shifted point, not the one under the pointer.
    const Vector3 at(vtMouse.x - 20.0f, vtMouse.y + 70.0f, 0.0f);
    gameObject()->SetPosition(at);
    if (SquareController* board = SquareController::SquareControllerIns.get()) board->CheckBoomPosition(at);
}

void ItemBoom::WatchVideoReward() {
    ItemController::SetItemNumber(kItem, 1);
    if (ItemInit* button = GetComponent<ItemInit>()) button->OnButton();
}

}  // namespace game
