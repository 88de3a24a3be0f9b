/*
 * Spends one stored item when a tested point lies near this object, and adds one through
 * WatchVideoReward. ItemController holds the count, so after a change ItemInit::OnButton redraws
 * the button from it. The first instance to start stays in Block1x1ItemIns.
 */
#include "game/gameflow/ItemBlock1x1.h"

#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/shell/SoundController.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {
// Both ends are excluded: with centre 10 and reach 2, 8 and 12 fail while 8.5 passes.
bool Within(float a, float centre, float reach) { return a > centre - reach && a < centre + reach; }
}  // namespace

void ItemBlock1x1::Start() {
    if (!Block1x1ItemIns) Block1x1ItemIns = this;
}

// True means an item has been spent; the tests that fail return before anything changes.
bool ItemBlock1x1::CheckPositionCanUseItem(Vector3 p) {
    if (!isActiveAndEnabled()) return false;
    const Vector3 item = gameObject()->position();
    if (!Within(p.x, item.x, kReach) || !Within(p.y, item.y, kReach)) return false;
    if (ItemController::GetItemNumber(kItem) < 1) return false;
    ItemController::UseItem(kItem);
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayItemSound();
    if (ItemInit* button = GetComponent<ItemInit>()) button->OnButton();
    return true;
}

void ItemBlock1x1::OnWatchVideo() {
    if (ItemController::GetItemNumber(kItem) <= 0) Log::Info("Show Ad Video");
}

void ItemBlock1x1::WatchVideoReward() {
    ItemController::SetItemNumber(kItem, 1);
    if (ItemInit* button = GetComponent<ItemInit>()) button->OnButton();
}

}  // namespace game
