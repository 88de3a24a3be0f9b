#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Backend.h"
#include "engine/Move.h"
#include "engine/SimplifyIndex.h"
#include "game/gameflow/DealMode.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Image.h"

namespace game {

class FixedObject;
class ItemController;
class PauseController;
class PieceController;

// The game driver: owns the engine (Backend) and keeps it in step with the board of cells, deals the
// tray from the worker's results, restores a saved game, decides game over (and ranks the lost game's
// score), starts new games and answers the app's pause and resume. As the scene opens it replaces the
// pending reminders with those of the next 24 hours, runs the app's start-up sequence and, 3 s later,
// starts the ads; every fixed step it lets the quit confirmation read the back key. Play shows the item
// bar when the setting ShowItem is 1 and hides it otherwise; a
// new game after a lost one and the game-over panel's replay (once its panel is gone) give every item
// its use back.
//
// Deal modes (Replay): see DealMode. A delivery is picked up at the first fixed step after the worker
// publishes it and dealt in the mode of the latest request.
//
// A lost game holds the screen from the game-over test until the player has chosen on its panel
// (LostGame): the app going to the background opens no pause panel over it, a pause panel already open
// gives way to it, and the panel's buttons take one choice only, while the panel offers it. A game
// continued after its loss keeps the grey board and the empty-looking tray until a deal, or a bomb
// that makes room for a piece of that tray, lets play go on.
// The lost game is ranked when its panel shows (or when the app leaves the screen during the
// sequence), once per loss; a game continued and lost again keeps one entry, with its latest score.
//
// While a change-blocks or a new-game request is outstanding (Replay kChangeBlocks or kNewGame with a
// generation running or its result not yet dealt), the tray takes no drag: AcceptsDrag() is false, and
// the pieces ask it before a drag begins.
class GameController : public platform::Component {
public:
    using PieceChars = GameBrixoCore::PieceSet;
    // Where a lost game stands, from the game-over test to the choice made on its panel.
    enum class LostGame : uint8_t {
        kNone,  // no lost game holds the screen
        kSequence,  // no piece fits: the board greys, the panel comes 2 s after the test, unless an
        // item (a bomb's blast, a changed tray) gives a piece room before then: play goes on
        kChoosing,  // the panel is up: its Replay, Home or Continue decides
        kReplaying,  // Replay chosen: the panel stays until the new game is in
        kContinued,  // Continue chosen: the lost board stays grey until play can go on
    };

    // The running driver; set on start when empty or when it refers to a driver that no longer exists.
    inline static platform::WeakRef<GameController> GameControllerIns;
    // The seed of the engine's piece generation for every driver that starts from now on, so that a run
    // can be replayed deal for deal (the autoplay bot sets it); none: each deal draws from the clock.
    inline static std::optional<uint64_t> pieceSeed;
    // Called right after every request to the worker; empty in the game. A reproducible run waits there
    // for the result, so that no step of the game, not even a fixed step later in the same frame, sees
    // how long the worker took.
    inline static std::function<void(const Backend&)> afterRequest;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{GameControllerIns, pieceSeed, afterRequest};

    std::array<platform::WeakRef<PieceController>, 3> ListPiece;  // the tray, by slot
    std::vector<platform::Sprite> SpriteOnePiece;  // the colours a piece can have, by colour index
    platform::Sprite spSquare;  // sprite of the piece being dragged
    std::unique_ptr<Backend> BackEnd;  // engine facade and worker, created on start
    platform::WeakRef<ItemController> itemController;  // the item bar, shown at Play when ShowItem is 1
    int32_t Replay = DealMode::kRestorePending;  // deal mode
    platform::WeakRef<FixedObject> fixO;  // screen fitting: its CanvasGame width places the tray
    GameBrixoCore::SimplifyIndex sim;  // lines cleared by the latest engine placement
    platform::Vector2 vt2PosTextEat{-1.0f, -1.0f};  // (row, column) of the latest score text
    platform::WeakRef<platform::SceneObject> GameOverPanel;
    platform::WeakRef<platform::Image> pnRaycast;  // full-screen blocker: takes hits while game over
    platform::WeakRef<PauseController> PausePanel;

    GameController() = default;
    // A copy of the driver gets its own engine when it starts; the worker is never shared.
    GameController(const GameController& other);

    void StartPlayGame();
    void GameCtr(int32_t replay);
    bool CheckGameOver();
    void CheckEat(PieceController* pie, int x, int y);
    platform::Vector2 PositionEatText();
    bool CheckCanPutPiece(char16_t c);
    void ChangOneBlock(PieceController* pie, char16_t c);
    // Cells of the board emptied outside a placement (the bomb): a piece that now fits shows in full
    // again, and a game continued after its loss goes on, its tray drawn again, once a piece of it fits.
    void CellsFreed();
    // After Continue: the tray is shown again as soon as a piece of it fits.
    void PlayOnOnceAPieceFits();
    void UpdateBacken(int r, int c, bool free);

    // The deals.
    void InitListPiece(const PieceChars& chars);
    void Reset3Piece(const PieceChars& chars);
    void ReplayGame(const PieceChars& chars);
    void Change3Block(const PieceChars& chars);
    void Reset3PiecesItem3(const PieceChars& chars);

    // Start.
    void ScheduleReminders();
    void SetStartPossOfPieces();
    void CheckBoarBackend();
    void FirsttimePlay();

    // The game-over panel's replay button.
    void OnClickButtonReplayGameOver();
    void OnUpButtonReplayGameOver();
    void OnbuttonReplayGameover();

    // False while a change-blocks or new-game request is outstanding: the old tray must not be played.
    bool AcceptsDrag() const;

    // The game-over panel's buttons ask before they act: true for the first one pressed while the panel
    // offers its choice, and the lost game moves on to `next`; false for any other, which does nothing.
    bool TakeGameOverChoice(LostGame next);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    void Dispatch(const PieceChars& chars);
    void EndContinuedGame();
    bool AnyShownPieceFits();
    void RebuildTray();
    void ClearEngineBoard();
    void ClearSavedBoard();
    int RandomColour() const;
    platform::Routine IEStartGame();
    platform::Routine DelayGameOver();
    void CallOffLoss();
    void RankTheLoss();
    platform::Routine DelayRePlayGameOver();

    // The fit test of every piece on show, each faded or shown in full by its answer.
    struct TrayFit {
        int shown = 0, blocked = 0;
    };
    TrayFit ShowTrayFit();
    void ShowFitAfterItem();

    void NewGameAtPlay();
    void RestoreTray();
    // The saved shapes of the three slots; a shape that is missing, empty or no piece of the catalogue
    // is replaced by the slot's piece of one fresh set, drawn once for all such slots, and saved.
    PieceChars SavedPieces() const;
    // The saved colour of a slot; -1 (none chosen yet) or a number no sprite has becomes a random
    // colour, which is saved.
    int SavedColour(int slot) const;
    const platform::Sprite& SpriteAt(int colour) const;
    // Whether the board of cells shows the saved cell (r, c) filled: the engine must agree with it.
    bool SavedCellFilled(int r, int c) const;
    bool PanelShows(const platform::SceneObject* panel) const;
    // From the game-over test until the choice on its panel has run its course.
    bool LostGameHoldsScreen() const;

    LostGame lostGame_ = LostGame::kNone;
    platform::RoutineHandle gameOverSequence_;  // DelayGameOver while it runs
    bool lossRanked_ = false;
};

}  // namespace game
