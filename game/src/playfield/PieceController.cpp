#include "game/playfield/PieceController.h"

#include <string>
#include <utility>

#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemBlock1x1.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/PieceManager.h"
#include "game/playfield/SquareController.h"
#include "game/shell/SoundController.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ColorTween.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

namespace {

constexpr float kPickUp = 0.1f;  // growing to full size, shrinking back, flying back
constexpr float kDraggedCell = 0.9f;  // cell scale while dragged: gaps show between the cells
constexpr float kSnap = 0.01f;  // onto the anchor cell, and the wait before the slot is marked
constexpr float kRise = 0.3f;  // the path into the slot
constexpr float kItemReturn = 0.15f;  // from the single-cell item back to the slot
constexpr float kRiseOvershoot = 50.0f;  // how far above its resting point the rise goes
constexpr float kCellGap = 0.8f;  // between the cells of a piece, on top of the board's pitch
constexpr float kFade = 0.4f;
constexpr float kFadedAlpha = 0.3f;
constexpr float kBlockedGrey = 60.0f / 255.0f;

Image* CellImage(SceneObject* cell) { return cell != nullptr ? cell->GetComponent<Image>() : nullptr; }

// The cells of a piece that fits somewhere are drawn in full; those of one that fits nowhere are faded.
Color FitLook(bool fits) { return fits ? Color::white : Color(1.0f, 1.0f, 1.0f, kFadedAlpha); }

}  // namespace

void PieceController::Awake() { PositionThis = gameObject()->position(); }

void PieceController::SetPositionFirst(float vtPosFirstPieceX) {
    PositionThis = Vector3(vtPosFirstPieceX, gameObject()->position().y, 0.0f);
}

void PieceController::InitPosition(int stt) {
    NumberStt = stt;
    const float pitch = SizeOnePiecese + kCellGap;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            OnePieceMatrixPosition[i][j] =
                Vector3(FirstPosChir.x + pitch * float(j), FirstPosChir.y - pitch * float(i), 0.0f);
}

void PieceController::InitBlock(const Sprite& sp, char16_t number, bool move) {
    if (!DataMatrix::PiecesesDic.contains(number)) {
        Log::Error("PieceController: no shape for the piece character " + std::to_string(int(number)));
        return;
    }
    listOnePiece.clear();  // the cells stay on the pool's used list until it takes them all back
    dropping_ = false;
    numberBlock = number;
    const DataMatrix::Piece& piece = DataMatrix::PiecesesDic[number];
    matrixBlock = piece.matrix;
    SetStartPosition(Vector3(piece.StartPos[0], piece.StartPos[1], piece.StartPos[2]));
    if (move) MoveStartPiece(PositionStartPiece);
    SpOnepiece = sp;
    PieceManager* pool = PieceManager::PiceManagerIns.get();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (matrixBlock[i][j] == 1 && pool != nullptr) TakeCell(pool->UseOnePiece(), i, j);
    gameObject()->localScale = Vector3(sizeScalePiecese, sizeScalePiecese, sizeScalePiecese);
}

void PieceController::TakeCell(SceneObject* cell, int i, int j) {
    if (cell == nullptr) return;
    // A pooled cell may still carry a fade or a shrink from the piece it was part of.
    Tween::Kill(cell);
    cell->SetParent(gameObject(), false);
    cell->localPosition = OnePieceMatrixPosition[i][j];
    if (Image* image = CellImage(cell)) {
        image->sprite = SpOnepiece;
        // The look canPut says: a rebuild leaves canPut as it is, so a faded piece stays faded until the
        // next fit test answers otherwise, and a fade is never lost with the cells it was drawn on.
        image->color = FitLook(canPut);
    }
    cell->localScale = Vector3::one();
    listOnePiece.push_back(cell);
}

void PieceController::SetStartPosition(Vector3 vt) {
    const float half = SizeOnePiecese / 2.0f;
    PositionStartPiece = Vector3(PositionThis.x - vt.y * half, PositionThis.y + vt.x * half, 0.0f);
    posCenterPiece = Vector2(vt.y * half, vt.x * half);
}

void PieceController::MoveStartPiece(Vector3 vtPos) {
    const Vector3 below(vtPos.x, vtPos.y - PosYAniMoveStart, vtPos.z);
    const Vector3 above(vtPos.x, vtPos.y + kRiseOvershoot, vtPos.z);
    Tween::MovePath(gameObject(), {below, above, vtPos}, kRise);
}

void PieceController::CanPutPiece(bool IsContineu) {
    if (canPut == IsContineu) return;  // the look changes only when the answer does
    for (SceneObject* cell : listOnePiece)
        if (Image* image = CellImage(cell)) ColorTween::To(image, FitLook(IsContineu), kFade);
    canPut = IsContineu;
}

// The cells alone: the piece's own image is its invisible grab area and must stay so.
void PieceController::SetColorCanPutIntoBoard(bool fits) {
    const float c = fits ? 1.0f : kBlockedGrey;
    for (SceneObject* cell : listOnePiece)
        if (Image* image = CellImage(cell)) image->color = Color(c, c, c, 1.0f);
}

// A drop waiting to mark its slot, a swap on the single-cell item, a rise or a return: finished in the
// new game, each would park, reshape or move the piece dealt there. A drag under way goes on with the
// new piece.
void PieceController::CallOff() {
    StopAllRoutines();
    Tween::Kill(gameObject());
    dropping_ = false;
}

// ---- dragging ----

bool PieceController::DriverRefusesDrag() {
    const GameController* game = GameController::GameControllerIns.get();
    return game != nullptr && !game->AcceptsDrag();
}

Vector2 PieceController::Here() const { return static_cast<Vector2>(gameObject()->position()); }

void PieceController::FollowPointer() {
    if (GameController* game = GameController::GameControllerIns.get()) game->spSquare = SpOnepiece;
    const float shift = SizeOnePiecese * float(IndexVt) * 0.5f;
    vtMouse =
        keyHeld_ ? Vector3(keyAt_.x + posCenterPiece.x + shift, keyAt_.y - kDragLift, 0.0f) : Input::mousePosition();
    gameObject()->SetPosition(Vector3(vtMouse.x - posCenterPiece.x - shift, vtMouse.y + kDragLift, 0.0f));
}

void PieceController::ScaleCells(float to, float duration) {
    for (SceneObject* cell : listOnePiece) Tween::Scale(cell, to, duration);
}

void PieceController::BeginMovePiece() {
    if (dropping_) return;
    dragRefused_ = DriverRefusesDrag();
    if (dragRefused_) return;
    // A rise or a return still under way would pull the piece away from the finger.
    Tween::Kill(gameObject());
    dragging_ = true;
    FollowPointer();
    Tween::Scale(gameObject(), 1.0f, kPickUp);
    ScaleCells(kDraggedCell, kPickUp);
}

void PieceController::MovePiece() {
    if (dropping_ || dragRefused_) return;
    FollowPointer();
    CheckPosPieceAndSquare(SpChoseSquare, false);
}

void PieceController::EndMove() {
    if (dropping_) return;
    keyHeld_ = false;  // whoever ends the move (the keys, a pause), the next one follows its own input
    if (dragRefused_) {
        dragRefused_ = false;
        return;
    }
    const bool dragged = std::exchange(dragging_, false);
    ItemBlock1x1* item = ItemBlock1x1::Block1x1ItemIns.get();
    if (dragged && item != nullptr && item->CheckPositionCanUseItem(gameObject()->position())) {
        StartRoutine(DelayIteam1x1(item->gameObject()->position()));
        return;
    }
    CheckPutPiece();
}

void PieceController::KeyLift(Vector2 at) {
    keyHeld_ = true;
    keyAt_ = at;
    BeginMovePiece();
    if (!dragging_) {  // refused, or already on its way to the board: nothing to carry
        if (dragRefused_) EndMove();
        keyHeld_ = false;
        return;
    }
    MovePiece();
}

void PieceController::KeyCarry(Vector2 at) {
    if (!keyHeld_ || !dragging_) return;
    keyAt_ = at;
    MovePiece();
}

void PieceController::KeyLetGo() {
    if (keyHeld_) EndMove();
}

void PieceController::OnBeginDrag(const PointerEvent&) {
    keyHeld_ = false;
    BeginMovePiece();
}
void PieceController::OnDrag(const PointerEvent&) { MovePiece(); }
void PieceController::OnEndDrag(const PointerEvent&) { EndMove(); }

void PieceController::OnApplicationPause(bool paused) {
    if (paused) EndMove();
}

// ---- letting go ----

void PieceController::CheckPutPiece() {
    SquareController* board = SquareController::SquareControllerIns.get();
    if (board != nullptr && board->CheckPosition(Here(), matrixBlock)) {
        Log::Info("Drop");
        CheckPosPieceAndSquare(SpOnepiece, true);
        return;
    }
    ReturnToSlot();
}

// The failed test has already cleared the highlight.
void PieceController::ReturnToSlot() {
    Log::Info("Return");
    Tween::Scale(gameObject(), sizeScalePiecese, kPickUp);
    Tween::Move(gameObject(), PositionStartPiece, kPickUp);
    ScaleCells(1.0f, kPickUp);
}

void PieceController::CheckPosPieceAndSquare(const Sprite& sp, bool IsBlocked) {
    SquareController* board = SquareController::SquareControllerIns.get();
    if (board == nullptr || !board->CheckPosition(Here(), matrixBlock)) return;
    board->checkMatrixBlock(matrixBlock, sp, IsBlocked, NumberSPrite);
    if (!IsBlocked) return;
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayPutSound();
    Tween::Move(gameObject(), board->GetPosChosenPutPiece(), kSnap);
    dropping_ = true;
    StartRoutine(DelayPutPiece());
}

// The cells are placed; the engine follows in the same frame, the slot 0.01 s later.
Routine PieceController::DelayPutPiece() {
    GameController* game = GameController::GameControllerIns.get();
    SquareController* board = SquareController::SquareControllerIns.get();
    if (game != nullptr && board != nullptr) {
        game->CheckEat(this, int(board->SquareChangeColor.x), int(board->SquareChangeColor.y));
        if (ScoreManager* score = ScoreManager::ScoreManagerIns.get(); score != nullptr && game->BackEnd)
            score->UpdateScore(game->BackEnd->GetScore());
        const Vector2 text = game->PositionEatText();
        const int row = int(text.x), column = int(text.y);
        if (text.x != -1.0f && row >= 0 && column >= 0 && row < SquareController::MaxSquare &&
            column < SquareController::MaxSquare && board->MatrixSquare[row][column] != nullptr)
            board->DelayTextEat(board->MatrixSquare[row][column]->gameObject()->position());
    }
    co_await WaitForSeconds{kSnap};
    ParkPlaced();
    PieceCount = PlacedSlots();
    if (GameController* after = GameController::GameControllerIns.get()) after->CheckGameOver();
    if (PieceCount != 3) co_return;
    PieceCount = 0;
    if (PieceManager* pool = PieceManager::PiceManagerIns.get()) pool->NotUseGameObject();
    if (GameController* after = GameController::GameControllerIns.get()) {
        after->GameCtr(DealMode::kNextDeal);
        after->CheckGameOver();
    }
}

// Hidden at its parking point until the next deal; the routine runs on to its end. A piece released
// before it had grown to full size is still growing: that growth must not finish on the parked piece,
// or on the next piece dealt into the slot.
void PieceController::ParkPlaced() {
    SceneObject* piece = gameObject();
    Tween::Kill(piece);
    piece->SetPosition(Vector3(PositionStartPiece.x, PositionStartPiece.y - PosYAniMoveStart, PositionStartPiece.z));
    piece->SetActive(false);
    piece->localScale = Vector3(sizeScalePiecese, sizeScalePiecese, sizeScalePiecese);
    dropping_ = false;
    Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, NumberStt), 0);
    Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, NumberStt), -1);
}

// Dropped on the single-cell item: the piece shrinks away, comes back as the one-cell piece from the
// item's place and flies home to its slot.
Routine PieceController::DelayIteam1x1(Vector3 ItemPos) {
    Tween::Scale(gameObject(), 0.0f, kPickUp);
    co_await WaitForSeconds{kPickUp};
    if (GameController* game = GameController::GameControllerIns.get()) game->ChangOneBlock(this, u'.');
    // A deal that came during the shrink started a rise into the slot of the shape it dealt: that rise
    // would end at the wrong place for the single cell, after the flight home.
    Tween::Kill(gameObject());
    gameObject()->SetPosition(ItemPos);
    Tween::Scale(gameObject(), sizeScalePiecese, kPickUp);
    Tween::Move(gameObject(), PositionStartPiece, kItemReturn);
}

int32_t PieceController::PlacedSlots() {
    int32_t placed = 0;
    for (int slot = 0; slot < 3; ++slot)
        if (Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, slot), 0) == 0) ++placed;
    return placed;
}

}  // namespace game
