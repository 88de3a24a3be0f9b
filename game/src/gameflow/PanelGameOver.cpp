#include "game/gameflow/PanelGameOver.h"

#include <algorithm>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/config/DataManager.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/PieceManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/Time.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {
constexpr int32_t kMinSpeed = 100;  // points per second: scores below 200 count up in under 2 s

// Only the first button pressed while the panel offers its choice acts; after Replay the panel stays
// up a moment, and its other buttons must not undo the new game.
bool TakeChoice(GameController::LostGame next) {
    GameController* game = GameController::GameControllerIns.get();
    return game == nullptr || game->TakeGameOverChoice(next);
}

void UnblockInput() {
    GameController* game = GameController::GameControllerIns.get();
    if (Image* blocker = game != nullptr ? game->pnRaycast.get() : nullptr) blocker->raycastTarget = false;
}
}  // namespace

void PanelGameOver::OnEnable() {
    if (SceneObject* group = buttons.get()) group->SetActive(false);
    isShowAds = false;
    currentScore = 0.0f;
    finalScore = ScoreManager::ReadBounded(ScoreManager::NOWSCORE);
    targetScore = static_cast<float>(finalScore);
    if (Text* best = textHScore.get())
        best->text = "H-Score: " + std::to_string(ScoreManager::ReadBounded(ScoreManager::BESTSCORE));
    Log::Info("Show Ads");
    speedScore = std::max(kMinSpeed, static_cast<int32_t>(targetScore * 0.5f));
}

// Counts in real time, so the count-up lasts score / speed seconds whatever the game clock does. The
// count is a float, which holds a large score only roughly: what it shows never passes the score, and
// the end shows the score itself.
void PanelGameOver::Update() {
    if (targetScore > currentScore) {
        currentScore = std::min(targetScore, currentScore + Time::unscaledDeltaTime * static_cast<float>(speedScore));
        ShowScore(std::min<int64_t>(static_cast<int64_t>(currentScore), finalScore));
        return;
    }
    ShowScore(finalScore);
    if (isShowAds) return;
    isShowAds = true;
    if (SceneObject* group = buttons.get()) group->SetActive(true);
    // The wait belongs to the game, not to the panel: a button pressed before it ends hides the panel,
    // which would stop a routine of its own.
    Component* owner = GameController::GameControllerIns.get();
    (owner != nullptr ? owner : this)->StartRoutine(IEShowAd());
}

// Every lost game is followed by an interstitial, whatever the time since the last one.
Routine PanelGameOver::IEShowAd() {
    co_await WaitForSeconds{DataManager::DelayAd()};
    AdsManager::Instance()->ForceShowInterstitial();
}

void PanelGameOver::ShowScore(int64_t value) {
    if (Text* score = textScore.get()) score->text = "Score: " + std::to_string(value);
}

// Back to the lost board with an empty-looking tray; nothing is dealt.
void PanelGameOver::Continue() {
    if (!TakeChoice(GameController::LostGame::kContinued)) return;
    UnblockInput();
    Log::Info("Continue");
    Prefs::SetInt("GameOver", 0);
    gameObject()->SetActive(false);
    if (PieceManager* pool = PieceManager::PiceManagerIns.get()) pool->NotUseGameObject();
    // A change-blocks deal that came while the panel was up may have dealt a piece that fits.
    if (GameController* game = GameController::GameControllerIns.get()) game->PlayOnOnceAPieceFits();
}

// A new game is dealt behind the home panel, which pops in again.
void PanelGameOver::GoHome() {
    if (!TakeChoice(GameController::LostGame::kNone)) return;
    gameObject()->SetActive(false);
    if (HomeController* home = homeController.get()) {
        home->gameObject()->SetActive(true);
        home->PlayHome();
    }
    UnblockInput();
    Prefs::SetInt("GameOver", 0);
    if (GameController* game = GameController::GameControllerIns.get()) game->GameCtr(DealMode::kNewGame);
}

void PanelGameOver::ActiveGame() { Log::Info("<color=green>Gameplay State</color> OnActive"); }

void PanelGameOver::Cancel() { Log::Info("cancel"); }

// Offered to the panel's ad button, which has nothing to do.
void PanelGameOver::OnClickAds() {}

}  // namespace game
