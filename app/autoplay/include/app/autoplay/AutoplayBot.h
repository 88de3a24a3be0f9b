#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayMoment.h"
#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/AutoplayPlanner.h"
#include "app/autoplay/AutoplayReport.h"
#include "engine/GameBoard.h"
#include "engine/SimplifyIndex.h"
#include "engine/UniformRandom.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/FrameService.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/EventSystem.h"

namespace game {
class GameController;
class HomeController;
class PieceController;
}  // namespace game

namespace app {

// A player made of pointer events: it plays whole games through the real game scene as a person would,
// with the same input path as the mouse. It taps Play on the home panel, drags the tray's pieces from
// their resting points onto the board, and after each game over taps the game-over panel's Replay,
// until it has played its games; then it asks the application to quit.
//
// Items: when the placement it is about to make would leave no other piece of the tray a place (the
// game would end), it uses an item of the bar that has a use left, chosen by its own seeded draw: the
// single cell by dragging a piece that would not fit onto it, change blocks and the bomb by tapping
// them. A popup is answered with its first button (YES to a confirmation, OK to a notice). A full-screen ad (AdOverlay)
// that covers the game is closed with its close control: an interstitial at once; for a rewarded video
// the bot's own seeded draw chooses, once per video, between waiting for the reward and skipping.
//
// It is a frame service: registered when made, it runs one step per frame right after the backend has
// delivered its own input (so it must be made after the backend), and sends its pointer events into
// the backend's EventSystem. Its pace is in game time, the same in a window as headless.
//
// What it checks, so that a fault of the scene ends the run with one line (failure()) instead of
// passing unseen: Play, a piece, Replay must each be where the pointer can press it; every drop must
// land where it was aimed, the engine board then being exactly the one planned and the board of cells
// showing the same cells; a game must end exactly when no piece of its tray fits, with the score the
// engine counted. Whatever it waits for (Play, a settled tray, the game over, Replay) must come within
// `patience` seconds of game time, not counting the time an ad covers the game.
class AutoplayBot : public platform::FrameService {
public:
    struct Settings {
        AutoplayOptions::Bot bot = AutoplayOptions::Bot::Best;
        uint64_t seed = 0;
        int games = 1;
        bool items = true;  // whether it uses the item bar
        float patience = 30.0f;
        // A person is watching (the window): while the pause panel shows, the bot does nothing and does
        // not count the time (Continue is the person's), and a press the app cancels (it lost the window)
        // is tried again.
        bool watched = false;
        std::string momentFile;  // where to keep the bot's moment (AutoplayMoment); empty: nowhere
    };
    using GameEnded = std::function<void(const AutoplayReport::Game&)>;

    AutoplayBot(platform::EventSystem& events, const Settings& settings, GameEnded gameEnded);
    ~AutoplayBot() override;
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    void PollInput() override;

    bool finished() const { return phase_ == Phase::Done; }
    int gamesPlayed() const { return gamesPlayed_; }
    const std::string& failure() const { return failure_; }  // empty unless the bot gave up

    // The pointer position that makes the dragged piece's centre element rest on cell (row, column)
    // of the board of cells: the piece floats PieceController::kDragLift above the pointer, shifted by
    // its shape's centre and by IndexVt half cells to the left.
    static platform::Vector2 PointerFor(const game::PieceController& piece, platform::Vector2 cellCentre);

private:
    enum class Phase { AwaitPlay, Release, AwaitTray, Aim, Drag, Settle, AwaitItem, AwaitReplay, AwaitNewGame, Done };
    struct Drop {
        bool ontoItem = false;  // a drag onto the single-cell item, not onto the board
        AutoplayPlanner::Placement placement;
        int anchorRow = 0, anchorColumn = 0;  // the cell under the piece's centre element
        platform::Vector2 from, to;  // pointer path
        GameBrixoCore::GameBoard before, expected;
        GameBrixoCore::SimplifyIndex cleared;
    };

    void Step();
    const char* MomentName() const;
    bool AdShows() const;
    bool HandleAd();
    bool HandlePopup();
    bool UseItemBefore(const game::GameController& game, const AutoplayPlanner::Tray& tray,
                       const AutoplayPlanner::Placement& placement);
    bool DragOntoSingleCell(const game::GameController& game, const AutoplayPlanner::Tray& tray, int slot);
    void AwaitItem();
    void AwaitButton(platform::SceneObject* button, const char* what);
    void Release();
    void AwaitTray();
    void Aim();
    void Drag();  // NOLINT(bugprone-virtual-near-miss): the bot drags a piece; it draws nothing
    void Settle();
    void GameOver(game::GameController& game);
    void AwaitNewGame();

    bool TrayReady(const game::GameController& game) const;
    AutoplayPlanner::Tray ReadTray(const game::GameController& game) const;
    void CountDeal(const AutoplayPlanner::Tray& tray, const GameBrixoCore::GameBoard& board);
    std::optional<Drop> PlanDrop(const game::GameController& game, const AutoplayPlanner::Placement& placement);
    std::string BoardDiffersFromCells(const game::GameController& game) const;
    platform::SceneObject* PlayButton();
    platform::SceneObject* ReplayButton() const;

    void Enter(Phase phase);
    void Wait(const std::string& what);
    void Fail(const std::string& why);
    double Now() const;

    platform::EventSystem& events_;
    Settings settings_;
    GameEnded gameEnded_;
    AutoplayPlanner planner_;
    AutoplayMoment moment_;

    Phase phase_ = Phase::AwaitPlay;
    double phaseStart_ = 0;  // game time the phase began
    double waited_ = 0;  // game time spent waiting in this phase, pauses of a watched game left out
    double lastStep_ = 0;
    std::string failure_;
    platform::WeakRef<game::HomeController> home_;
    platform::Vector2 tapAt_;
    std::optional<Drop> drop_;

    int gamesPlayed_ = 0;
    double gameStart_ = 0;
    AutoplayReport::Game current_;
    std::array<bool, 3> seen_{};  // the slots in play when the tray was last looked at

    GameBrixoCore::UniformRandom adChoices_;  // the bot's own draws, apart from the planner's
    uint64_t adSeen_ = 0;  // the instance id of the last ad looked at
    bool adWaitsForReward_ = false;
    std::optional<platform::Vector2> adTap_;  // a press on an ad's close control, released in the next step

    struct ItemUse {
        int item = 0;
        int32_t countBefore = 0;  // its stored count when the bot went for it
        bool noticeSeen = false;  // a notice said the video was unavailable, skipped or failed
    };
    GameBrixoCore::UniformRandom itemChoices_;
    std::optional<ItemUse> itemUse_;
    std::array<bool, 3>
        itemTried_{};  // items gone for since the last deal: one that did not take effect waits for the next
    std::optional<platform::Vector2> itemTap_;  // a press on an item button, released in the next step
    std::optional<platform::Vector2> popupTap_;  // a press on a popup's first button, released in the next step
};

}  // namespace app
