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
// While a change-blocks or a new-game request is outstanding (Replay kChangeBlocks or kNewGame with a
// generation running or its result not yet dealt), the tray takes no drag: AcceptsDrag() is false, and
// the pieces ask it before a drag begins.
class GameController : public platform::Component {
public:
    using PieceChars = GameBrixoCore::PieceSet;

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

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    void Dispatch(const PieceChars& chars);
    void ClearEngineBoard();
    void ClearSavedBoard();
    int RandomColour() const;
    platform::Routine IEStartGame();
    platform::Routine DelayGameOver();
    platform::Routine DelayRePlayGameOver();

    void NewGameAtPlay();
    void RestoreTray();
    // The saved shape of a slot; one that is missing, empty or no piece of the catalogue is replaced by
    // a fresh draw, which is saved.
    char16_t SavedPiece(int slot) const;
    // The saved colour of a slot; -1 (none chosen yet) or a number no sprite has becomes a random
    // colour, which is saved.
    int SavedColour(int slot) const;
    const platform::Sprite& SpriteAt(int colour) const;
    // Whether the board of cells shows the saved cell (r, c) filled: the engine must agree with it.
    bool SavedCellFilled(int r, int c) const;
    bool PanelShows(const platform::SceneObject* panel) const;
};

}  // namespace game
