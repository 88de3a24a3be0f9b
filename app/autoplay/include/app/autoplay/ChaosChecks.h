#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"

namespace app {

struct ChaosViolation {
    std::string check;  // one of ChaosChecks::Names()
    int64_t frame = 0;
    double time = 0.0;  // game time
    std::string what;
};

// What a player would see, checked after every frame of the chaos player's run. The first failure of
// each check is kept (violations(), in the order they came); a check that has failed is not reported
// again in the run. Each check names itself:
//   cells-drawn    a cell the engine holds filled is drawn visible once nothing animates it any more
//                  (its clip, its colour and its scale still for kSettle)
//   cells-empty    and an empty cell is then drawn clear
//   cells-engine   the board of cells, the engine board and the stored cells agree
//   tray-drawn     a piece resting in its slot shows every cell of its shape
//   tray-fade      a resting piece that does not fit anywhere shows faded
//   tray-unfaded   and one that fits does not
//   score-shown    the score shown is the stored score, and that is the engine's
//   one-modal      at most one modal panel takes presses
//   game-over-lost the game-over panel shows only while the game is lost (and for the moment a replay
//                  takes to close it)
//   interstitial-after-game-over  every game-over panel whose buttons have shown is followed by an
//                  interstitial request within DelayAd
//   play-pulse     the home panel's Play is driven by at most one pulse: no more than two pulses in
//                  any 5.5 s
//   quit-stays     the quit question opened by the back key stays until one of its buttons answers it
//   ad-shows       an interstitial requested while a network says it has one ready shows an ad
//   dead-end       ordinary play, handed the game, reaches a placement or a game over in time (the
//                  player reports it)
class ChaosChecks {
public:
    static constexpr double kSettle = 1.0;  // seconds a cell must be still before its look is judged
    // When set, every change of the panels and every interstitial request goes to standard error, a
    // line each, for reading a replay.
    inline static bool trace = false;

    static const std::vector<const char*>& Names();

    void AfterFrame(int64_t frame);
    // The player pressed one of the quit question's buttons (also while it popped in).
    void QuitAnswered() { quitAnswered_ = quitAnsweredNow_ = true; }
    // Every click that reaches one of the question's buttons answers it, also a press the player aimed
    // elsewhere that landed there because what was on top (a closing ad) went away before it arrived.
    void HookQuitButtons(platform::SceneObject* question);
    void Fail(const std::string& check, const std::string& what);

    const std::vector<ChaosViolation>& violations() const { return violations_; }
    bool failed(const std::string& check) const;

private:
    struct CellSeen {
        bool filled = false;
        platform::Color color;
        platform::Vector3 scale;
        double since = -1.0;
    };

    // Bad states that are allowed for a moment (a frame's order, a fade): failed once they have held
    // for `grace` seconds.
    void Hold(const std::string& check, const std::string& subject, bool bad, double grace, const std::string& what);

    void Cells();
    void Tray();
    void Score();
    void Modal();
    static std::string PanelsTakingPresses();
    void GameOver();
    void Interstitials();
    void PlayPulse();
    void QuitQuestion();

    int64_t frame_ = 0;
    double now_ = 0.0;
    std::vector<ChaosViolation> violations_;
    std::map<std::string, double> badSince_;
    std::map<std::string, bool> badNow_;

    std::array<std::array<CellSeen, 10>, 10> cells_{};
    bool boardInView_ = false;
    std::string modalTaking_;
    std::string panelsSeen_;

    double lastLost_ = -1e9;
    // The game-over panel: whether it showed last frame, whether the game was lost when it came up, and
    // the score then.
    bool panelShown_ = false;
    bool panelOverALoss_ = false;
    int32_t panelScore_ = 0;
    bool gameOverButtons_ = false;
    std::optional<double> interstitialDue_;
    std::optional<float> lastTimeAds_;
    bool adReady_ = false;
    std::optional<int64_t> adDue_;  // the frame by which an accepted interstitial must show
    int64_t adsOpened_ = 0;  // the stand-ins' count of ads opened, at the last frame

    float playScale_ = 0.0f;
    std::deque<double> pulses_;

    bool quitOpen_ = false;
    bool quitAnswered_ = false;
    bool quitAnsweredNow_ = false;  // in the frame being checked
    float quitScale_ = 0.0f;  // the panel's, 0 while it is hidden
    bool quitRising_ = false;
    platform::WeakRef<platform::SceneObject> hookedQuestion_;
};

}  // namespace app
