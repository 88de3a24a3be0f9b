#include "app/autoplay/ChaosChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay/ChaosScene.h"
#include "desktop/ads/AdOverlay.h"
#include "engine/DataMatrix.h"
#include "game/ads/Admobs.h"
#include "game/ads/AdsManager.h"
#include "game/ads/VexaAdvertisement.h"
#include "game/common/SavedGameKeys.h"
#include "game/config/DataManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PanelGameOver.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;
using ChaosScene::Shows;

namespace {

// How long a bad state may last before it counts: a frame's order, the 0.01 s before the tray's fit is
// tested again after a drop, a fade of 0.4 s.
constexpr double kMoment = 0.1;
constexpr double kFadeGrace = 0.8;
constexpr double kPanelGrace = 0.3;
// After a replay the lost game's panel stays 1.1 s while the new game is dealt.
constexpr double kReplayGrace = 1.3;
constexpr double kPulseWindow = 5.5;
constexpr int kAdFrames = 5;  // an accepted interstitial opens in the next frame or so

std::string Cell(int r, int c) { return "(" + std::to_string(r) + ", " + std::to_string(c) + ")"; }

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The cells' store keys, built once: building them every frame costs more than the rest of the check.
const std::string& Key(int r, int c) {
    static const std::array<std::array<std::string, 10>, 10> keys = [] {
        std::array<std::array<std::string, 10>, 10> all;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) all[size_t(row)][size_t(column)] = CellKey(row, column);
        return all;
    }();
    return keys[size_t(r)][size_t(c)];
}

bool Moved(const Color& a, const Color& b) { return !(a == b); }

int CellsOf(char16_t piece) {
    int cells = 0;
    for (const auto& row : DataMatrix::PiecesesDic[piece].matrix)
        for (int32_t one : row) cells += one;
    return cells;
}

const GameController* Driver() {
    const GameController* game = GameController::GameControllerIns.get();
    return game != nullptr && game->BackEnd ? game : nullptr;
}

}  // namespace

const std::vector<const char*>& ChaosChecks::Names() {
    static const std::vector<const char*> names = {
        "cells-drawn",  "cells-empty", "cells-engine", "tray-drawn",     "tray-fade",
        "tray-unfaded", "score-shown", "one-modal",    "game-over-lost", "interstitial-after-game-over",
        "play-pulse",   "quit-stays",  "ad-shows",     "dead-end"};
    return names;
}

void ChaosChecks::Fail(const std::string& check, const std::string& what) {
    if (!failed(check)) violations_.push_back(ChaosViolation{check, frame_, Time::timeAsDouble, what});
}

bool ChaosChecks::failed(const std::string& check) const {
    return std::any_of(violations_.begin(), violations_.end(),
                       [&check](const ChaosViolation& v) { return v.check == check; });
}

void ChaosChecks::Hold(const std::string& check, const std::string& subject, bool bad, double grace,
                       const std::string& what) {
    const std::string key = check + " " + subject;
    if (!bad) return;
    badNow_[key] = true;
    const auto [at, fresh] = badSince_.try_emplace(key, now_);
    if (now_ - at->second >= grace) Fail(check, what);
}

void ChaosChecks::AfterFrame(int64_t frame) {
    frame_ = frame;
    now_ = Time::timeAsDouble;
    if (trace) {
        std::string panels;
        for (const ChaosScene::Panel& panel : ChaosScene::ModalPanels()) panels += std::string(panel.name) + " ";
        if (panels != panelsSeen_)
            std::fprintf(stderr, "chaos trace: frame %lld: panels %s\n", (long long)frame, panels.c_str());
        panelsSeen_ = panels;
    }
    badNow_.clear();
    if (Driver() != nullptr) {
        Cells();
        Tray();
        Score();
        GameOver();
        Interstitials();
    }
    Modal();
    PlayPulse();
    QuitQuestion();
    std::erase_if(badSince_, [this](const auto& entry) { return !badNow_.contains(entry.first); });
}

// ---- the board ----

void ChaosChecks::Cells() {
    const GameController& game = *Driver();
    const SquareController* board = SquareController::SquareControllerIns.get();
    if (board == nullptr) return;
    const bool inView = Shows(board->gameObject()) && ChaosScene::PanelNamed("home") == nullptr;
    const auto& engine = game.BackEnd->gameBoardManager;
    for (int r = 0; r < SquareController::MaxSquare; ++r)
        for (int c = 0; c < SquareController::MaxSquare; ++c) {
            OneSquare* cell = board->MatrixSquare[size_t(r)][size_t(c)];
            if (cell == nullptr) continue;
            const bool filled = engine.CheckPosition(r, c);
            const bool stored = Prefs::GetInt(Key(r, c), -1) >= 0;
            Hold("cells-engine", Cell(r, c), cell->IsBlock != filled || stored != filled, kMoment,
                 "cell " + Cell(r, c) + ": the engine has it " + (filled ? "filled" : "empty") +
                     ", the board of cells " + (cell->IsBlock ? "filled" : "empty") + ", the store " +
                     (stored ? "filled" : "empty"));
            const Image* image = cell->image.get();
            if (image == nullptr) continue;
            CellSeen& seen = cells_[size_t(r)][size_t(c)];
            const Vector3 scale = cell->gameObject()->lossyScale();
            const AnimationPlayer* clip = cell->animation.get();
            const bool moving = seen.since < 0 || seen.filled != filled || Moved(seen.color, image->color) ||
                                !(seen.scale == scale) || (clip != nullptr && clip->IsPlaying()) || !inView ||
                                !boardInView_;
            seen.filled = filled;
            seen.color = image->color;
            seen.scale = scale;
            if (moving) seen.since = now_;
            if (now_ - seen.since < kSettle) continue;
            const bool drawn = Shows(image->gameObject()) && image->enabled() && image->color.a > 0.5f &&
                               std::abs(scale.x) > 0.5f && std::abs(scale.y) > 0.5f;
            const bool clear = !Shows(image->gameObject()) || !image->enabled() || image->color.a < 0.05f ||
                               std::abs(scale.x) < 0.05f || std::abs(scale.y) < 0.05f;
            if (filled && !drawn)
                Fail("cells-drawn", "cell " + Cell(r, c) +
                                        " is filled in the engine and the store but drawn at alpha " +
                                        Number(image->color.a) + ", scale " + Number(scale.x) + ", for " +
                                        Number(now_ - seen.since) + " s with nothing animating it");
            if (!filled && !clear)
                Fail("cells-empty", "cell " + Cell(r, c) + " is empty but drawn at alpha " + Number(image->color.a));
        }
    boardInView_ = inView;
}

// ---- the tray ----

void ChaosChecks::Tray() {
    const GameController& game = *Driver();
    if (ChaosScene::PanelNamed("home") != nullptr) return;
    const bool lost = ChaosScene::Lost(game);
    for (int slot = 0; slot < 3; ++slot) {
        const PieceController* piece = game.ListPiece[size_t(slot)].get();
        if (piece == nullptr || !ChaosScene::AtRest(*piece)) continue;
        const std::string subject = "slot " + std::to_string(slot);
        const std::string name = std::string("'") + char(piece->numberBlock) + "'";
        int shown = 0;
        float alpha = 0.0f, grey = 0.0f;
        for (const SceneObject* o : piece->listOnePiece) {
            if (o == nullptr || o->parent() != piece->gameObject() || !o->activeInHierarchy()) continue;
            const Image* image = o->GetComponent<Image>();
            if (image == nullptr || !image->enabled() || image->color.a < 0.1f) continue;
            ++shown;
            alpha += image->color.a;
            grey += image->color.r;
        }
        const int cells = CellsOf(piece->numberBlock);
        // Continue on the game-over panel leaves the lost game's tray looking empty, as it is meant to.
        Hold("tray-drawn", subject, !lost && shown != cells, kPanelGrace,
             subject + "'s piece " + name + " rests in the tray showing " + std::to_string(shown) + " of its " +
                 std::to_string(cells) + " cells");
        if (shown != cells) continue;
        const bool fits = game.BackEnd->gameBoardManager.CanPut(piece->numberBlock);
        const bool faded = alpha / float(shown) < 0.65f || grey / float(shown) < 0.5f;
        Hold("tray-fade", subject, !fits && !faded, kFadeGrace,
             subject + "'s piece " + name + " does not fit anywhere but shows as playable");
        Hold("tray-unfaded", subject, fits && faded, kFadeGrace,
             subject + "'s piece " + name + " fits on the board but shows faded");
    }
}

void ChaosChecks::Score() {
    const GameController& game = *Driver();
    const ScoreManager* keeper = ScoreManager::ScoreManagerIns.get();
    const Text* shown = keeper != nullptr ? keeper->ScoreTx.get() : nullptr;
    if (shown == nullptr) return;
    const int32_t kept = keeper->GetNowScore();
    const int32_t engine = game.BackEnd->GetScore();
    Hold("score-shown", "score", shown->text != std::to_string(kept) || kept != engine, kPanelGrace,
         "the score shows \"" + shown->text + "\", the store keeps " + std::to_string(kept) + ", the engine " +
             std::to_string(engine));
}

// ---- the panels ----

// A panel takes presses when a button of its own (not of a panel inside it) is what a press at that
// button's centre reaches.
void ChaosChecks::Modal() {
    // A raycast per control: looked at every third frame, well within its grace.
    if (frame_ % 3 == 0) modalTaking_ = PanelsTakingPresses();
    Hold("one-modal", modalTaking_, modalTaking_.find(" and ") != std::string::npos, kPanelGrace,
         "the " + modalTaking_ + " panels both take presses");
}

std::string ChaosChecks::PanelsTakingPresses() {
    const std::vector<ChaosScene::Panel> panels = ChaosScene::ModalPanels();
    const auto owner = [&panels](const SceneObject* o) -> const ChaosScene::Panel* {
        for (; o != nullptr; o = o->parent())
            for (const ChaosScene::Panel& panel : panels)
                if (panel.object == o) return &panel;
        return nullptr;
    };
    std::vector<const char*> taking;
    for (Button* button : ChaosScene::Controls()) {
        const ChaosScene::Panel* panel = owner(button->gameObject());
        if (panel == nullptr || !button->interactable) continue;
        if (ChaosScene::ButtonAt(static_cast<Vector2>(button->gameObject()->position())) != button) continue;
        if (std::find(taking.begin(), taking.end(), panel->name) == taking.end()) taking.push_back(panel->name);
    }
    std::string names;
    for (const char* name : taking) names += (names.empty() ? "" : " and ") + std::string(name);
    return names;
}

void ChaosChecks::GameOver() {
    const GameController& game = *Driver();
    if (ChaosScene::Lost(game)) lastLost_ = now_;
    const bool shows = Shows(game.GameOverPanel.get());
    const int32_t score = game.BackEnd->GetScore();
    if (shows && !panelShown_) {
        panelOverALoss_ = now_ - lastLost_ <= kReplayGrace;
        panelScore_ = score;
    }
    panelShown_ = shows;
    // A bomb or a change-blocks deal that lands once the panel is up may give the lost game room again:
    // the panel's choice stands over that game, whose score has not moved, and it counts as lost until
    // the choice is made. Another game under the panel (a fresh deal, its own score) for longer than the
    // replay takes, or a panel that came up over a game not lost, is a fault.
    if (shows && panelOverALoss_ && score == panelScore_) lastLost_ = now_;
    if (shows && now_ - lastLost_ > kReplayGrace)
        Fail("game-over-lost", "the game-over panel shows over a game that is not lost (a piece of the tray fits), " +
                                   Number(now_ - lastLost_) + " s after the last lost position");
}

void ChaosChecks::Interstitials() {
    const GameController& game = *Driver();
    const SceneObject* panel = game.GameOverPanel.get();
    const PanelGameOver* over = panel != nullptr ? panel->GetComponent<PanelGameOver>() : nullptr;
    const bool buttons = Shows(panel) && over != nullptr && over->isShowAds;
    if (buttons && !gameOverButtons_) interstitialDue_ = now_ + double(DataManager::DelayAd()) + 0.5;
    gameOverButtons_ = buttons;

    const std::optional<float> requested =
        AdsManager::HasInstance() ? std::optional<float>(AdsManager::Instance()->lastTimeAds) : std::nullopt;
    const bool request = requested && lastTimeAds_ && *requested != *lastTimeAds_;
    lastTimeAds_ = requested;
    if (request) interstitialDue_.reset();
    if (request && trace)
        std::fprintf(stderr, "chaos trace: frame %lld: interstitial requested, a network ready: %d\n",
                     (long long)frame_, int(adReady_));
    if (interstitialDue_ && now_ > *interstitialDue_) {
        Fail("interstitial-after-game-over",
             "the game-over panel's buttons showed, and no interstitial was requested within DelayAd (" +
                 Number(DataManager::DelayAd()) + " s)");
        interstitialDue_.reset();
    }

    // An ad counts as shown also when it opened and was closed within one frame: a press queued on what
    // was under it just before lands on its close control, as a player's tap would.
    const int64_t opened = desktop::AdOverlay::openedCount();
    const bool adOpened = ChaosScene::AdShown() != nullptr || opened != adsOpened_;
    adsOpened_ = opened;
    if (adOpened) adDue_.reset();
    if (request && adReady_ && !adOpened) adDue_ = frame_ + kAdFrames;
    if (adDue_ && frame_ > *adDue_)
        Fail("ad-shows", "an interstitial was requested while a network said it had one ready, and no ad showed");
    const bool admob = Admobs::HasInstance() && Admobs::Instance()->IsInterstitialReady();
    const VexaAdvertisement* vexa = VexaAdvertisement::instance.get();
    adReady_ = admob || (vexa != nullptr && vexa->isInterstitialReady);
}

// Each rise of Play from its rest at 1 to at most 1.1 is one pulse; the appearance grows it to 1.2.
void ChaosChecks::PlayPulse() {
    const HomeController* home = ChaosScene::Home();
    const SceneObject* play = home != nullptr ? home->btPlay.get() : nullptr;
    if (play == nullptr || !Shows(home->gameObject())) {
        pulses_.clear();
        playScale_ = 0.0f;
        return;
    }
    const float scale = play->localScale.x;
    if (std::abs(playScale_ - 1.0f) < 1e-3f && scale > 1.0f + 1e-3f) pulses_.push_back(now_);
    playScale_ = scale;
    while (!pulses_.empty() && now_ - pulses_.front() > kPulseWindow) pulses_.pop_front();
    if (pulses_.size() > 2)
        Fail("play-pulse", "Play pulsed " + std::to_string(pulses_.size()) + " times within " + Number(kPulseWindow) +
                               " s: more than one pulse drives it");
}

void ChaosChecks::HookQuitButtons(SceneObject* question) {
    if (question == nullptr || hookedQuestion_.get() == question) return;
    hookedQuestion_ = question;
    for (Button* button : question->GetComponentsInChildren<Button>(true))
        button->onClick.AddListener([this] { QuitAnswered(); });
}

// The buttons are hooked as soon as the panel exists: they take clicks from the first frame of the
// pop-in, before the question counts as up. An answer holds until the panel pops up again (the back key
// asking anew), except one given in that same frame, which reached the new question's buttons.
void ChaosChecks::QuitQuestion() {
    SceneObject* panel = ChaosScene::QuitPanel();
    HookQuitButtons(panel);
    const float scale = panel != nullptr && panel->activeInHierarchy() ? panel->localScale.x : 0.0f;
    const bool rising = scale > quitScale_;
    if (rising && !quitRising_ && !quitAnsweredNow_) quitAnswered_ = false;
    quitRising_ = rising;
    quitScale_ = scale;
    quitAnsweredNow_ = false;
    const bool shows = ChaosScene::QuitQuestion() != nullptr;
    if (!shows && quitOpen_ && !quitAnswered_) Fail("quit-stays", "the quit question went away without being answered");
    quitOpen_ = shows;
}

}  // namespace app
