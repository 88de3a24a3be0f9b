#include "game/gameflow/PauseController.h"

#include "game/ads/AdsManager.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace game {

namespace {
void SetShown(const WeakRef<SceneObject>& panel, bool shown) {
    if (SceneObject* object = panel.get()) object->SetActive(shown);
}
}  // namespace

void PauseController::OnbuttonPause() {
    Log::Info("Pause ----------------------");
    SetShown(PausePanel, true);
}

void PauseController::OnButtonContinue() { SetShown(PausePanel, false); }

void PauseController::ClickButton() { SetShown(PausePanel, false); }

// Offered to the continue button's release; the click does the work.
void PauseController::OnButtonContinewUp() {}

// The game in progress stays as it is: Play on the home panel continues it. The panel runs its
// appearance itself, so that hiding it stops the appearance and Play's pulse with it.
void PauseController::OnButtonHome() {
    Log::Info("Show Full Banner");
    AdsManager::Instance()->ShowInterstitial();
    SetShown(PausePanel, false);
    SetShown(HomePanel, true);
    SceneObject* panel = HomePanel.get();
    if (HomeController* home = panel != nullptr ? panel->GetComponent<HomeController>() : nullptr) home->StartHome();
}

// The new game replaces the board, the score and the tray when its deal arrives; it offers every item
// again.
void PauseController::OnButtonReplay() {
    SetShown(PausePanel, false);
    GameController* game = GameController::GameControllerIns.get();
    if (game == nullptr) return;
    if (ItemController* items = ItemController::ItemControllerIns.get()) items->ResetItem();
    game->GameCtr(DealMode::kNewGame);
}

// Back to the game without StartPlayGame: the board only plays its intro again.
void PauseController::OnbuttonPlayHome() {
    SetShown(HomePanel, false);
    if (SquareController* board = SquareController::SquareControllerIns.get()) {
        board->InitScale();
        board->StartInitAniSquare();
    }
}

void PauseController::ActiveObject(SceneObject* gm) {
    if (gm == nullptr) return;
    gm->localScale = Vector3(0.0f, 0.0f, 0.0f);
    Tween::Scale(gm, 1.0f, 0.1f);
}

}  // namespace game
