#include "game/gameflow/ScoreManager.h"

#include "engine/GameGlobal.h"
#include "game/common/SavedGameKeys.h"
#include "game/playfield/SquareController.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {
void Show(const WeakRef<Text>& text, int32_t value) {
    if (Text* t = text.get()) t->text = std::to_string(value);
}
}  // namespace

// The first start's defaults are written as soon as the keeper is awake, before the components made
// after it in the scene read the store: the home panel shows the best score when it is enabled, which
// comes before any start.
void ScoreManager::Awake() { TheFirstTimeScore(); }

void ScoreManager::Start() {
    InitScore();
    if (!ScoreManagerIns) ScoreManagerIns = this;
}

// The first start is the flag's absence or an integer 0. A flag that is there but holds something else
// (a text, a row the store cannot read) is damage, not a first start: starting over would empty the
// saved board and zero the best score, so it reads as done.
void ScoreManager::TheFirstTimeScore() {
    if (Prefs::HasKey("TheFirstTimeScore") && Prefs::GetInt("TheFirstTimeScore", 1) != 0) return;
    Prefs::SetInt("TheFirstTimeScore", 1);
    Prefs::SetInt(BESTSCORE, 0);
    Prefs::SetInt(NOWSCORE, 0);
    for (int slot = 0; slot < 3; ++slot) {
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, slot), 1);
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, slot), -1);
    }
    // The whole 10 x 10 range, whatever the board size, so that a later switch of size starts empty too.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
}

void ScoreManager::InitScore() { ShowScores(); }

void ScoreManager::ShowScores() {
    Show(BestTx, GetBestScore());
    Show(ScoreTx, GetNowScore());
}

void ScoreManager::UpdateScore(int32_t Score) {
    // Wrapping arithmetic: the engine's total only grows, but a damaged store must not be undefined behaviour.
    ScoreBonus = static_cast<int32_t>(static_cast<uint32_t>(Score) - static_cast<uint32_t>(GetNowScore()));
    Prefs::SetInt(NOWSCORE, Score);
    UPdateBesst();
    ShowScores();
}

void ScoreManager::UPdateBesst() {
    if (GetBestScore() < GetNowScore()) Prefs::SetInt(BESTSCORE, GetNowScore());
}

int32_t ScoreManager::GetNowScore() const { return ReadBounded(NOWSCORE); }
int32_t ScoreManager::GetBestScore() const { return ReadBounded(BESTSCORE); }

// The engine holds every score at GameGlobal::kMaxScore, so a stored score above it is damage: it reads
// as the bound (said once per key), and nothing the engine adds to it can overflow.
int32_t ScoreManager::ReadBounded(const std::string& key) {
    const int32_t value = Prefs::GetInt(key, 0);
    if (value <= GameBrixoCore::GameGlobal::kMaxScore) return value;
    bool& once = key == BESTSCORE ? bestScoreBoundSaid : nowScoreBoundSaid;
    if (!once) {
        Log::Error("Score: \"" + key + "\" holds " + std::to_string(value) + ", above the highest score " +
                   std::to_string(GameBrixoCore::GameGlobal::kMaxScore) + "; it reads as that");
        once = true;
    }
    return GameBrixoCore::GameGlobal::kMaxScore;
}

void ScoreManager::GameOverSetting() { Show(ScoreGameOver, GetNowScore()); }

void ScoreManager::SetNowScore(int32_t score) {
    Prefs::SetInt(NOWSCORE, score);
    Show(ScoreTx, score);
}

}  // namespace game
