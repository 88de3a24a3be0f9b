#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Text.h"

namespace game {

// Keeps the current and the best score in the preference store and shows them. The engine counts the
// points; this component only takes over its total.
class ScoreManager : public platform::Component {
public:
    platform::WeakRef<platform::Text> BestTx;
    platform::WeakRef<platform::Text> ScoreTx;
    platform::WeakRef<platform::Text> ScoreGameOver;
    inline static platform::WeakRef<ScoreManager> ScoreManagerIns;
    inline static const std::string BESTSCORE = "BestScore";
    inline static const std::string NOWSCORE = "NowScore";
    // Whether a stored score above the engine's bound has been reported, per key: said once a run.
    inline static bool nowScoreBoundSaid = false;
    inline static bool bestScoreBoundSaid = false;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{ScoreManagerIns, nowScoreBoundSaid, bestScoreBoundSaid};
    int32_t ScoreBonus = 0;  // points added by the latest UpdateScore

    void UpdateScore(int32_t Score);
    int32_t GetNowScore() const;
    int32_t GetBestScore() const;
    void GameOverSetting();
    void SetNowScore(int32_t score);
    int32_t GetScoreBonus() const { return ScoreBonus; }
    void TheFirstTimeScore();
    void InitScore();
    // A stored score (NOWSCORE or BESTSCORE) as the game reads it: one above the engine's bound is
    // damage and reads as the bound, said once per key. Every panel that shows a score reads it so.
    static int32_t ReadBounded(const std::string& key);

protected:
    void Awake() override;
    void Start() override;

private:
    void UPdateBesst();
    void ShowScores();
};

}  // namespace game
