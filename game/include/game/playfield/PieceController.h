#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandlers.h"

namespace game {

// A piece offered below the board: drawn at half size from pooled cell objects, dragged onto the board
// 170 units above the pointer, then placed, dropped on the single-cell item, or flown back to its slot.
// A placed piece waits hidden at its parking point until the driver deals the next tray.
//
// Pointer events: a drag start calls BeginMovePiece, each drag movement MovePiece, the drag end EndMove.
// When the app is paused every piece in play runs EndMove itself (OnApplicationPause; not through the
// pointer: the runtime cancels a held press without its end at a pause), so a dragged piece lands if it
// fits and otherwise flies back. Between a landing and the slot being marked placed (0.01 s) the piece
// takes no further end, so a pause right after a release never places it twice. A drag that begins
// while the driver takes none (GameController::AcceptsDrag false) is ignored to its end.
class PieceController : public platform::Component,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler {
public:
    using Shape = std::array<std::array<int32_t, 5>, 5>;  // [row][column], 1 where the piece has a cell

    // Side of one cell in canvas units: the distance between the centres of two neighbouring cells.
    inline static float SizeOnePiecese = 54.0f;
    // Scale of an offered piece while it waits in the tray.
    inline static float sizeScalePiecese = 0.5f;
    // A dragged piece floats this far above the finger, so the finger never hides where it lands.
    static constexpr float kDragLift = 170.0f;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{SizeOnePiecese, sizeScalePiecese};

    platform::Vector3 FirstPosChir{-132.0f, 132.0f, 0.0f};  // local position of matrix element [0, 0]
    std::array<std::array<platform::Vector3, 5>, 5> OnePieceMatrixPosition{};  // filled by InitPosition
    platform::Vector3 PositionStartPiece{};  // resting point in the slot (SetStartPosition)
    platform::Vector3 PositionThis{};  // the slot's reference point
    platform::Sprite SpOnepiece;  // sprite of the piece's cells
    platform::Sprite SpChoseSquare;  // passed to the board while dragging
    int32_t NumberSPrite = 0;  // colour index of SpOnepiece in the driver's sprite list
    char16_t numberBlock = u'.';  // the piece character
    int32_t PieceCount = 0;  // scratch: placed slots counted after a placement
    int32_t NumberStt = 0;  // slot number 0, 1 or 2
    std::vector<platform::SceneObject*> listOnePiece;  // this piece's cell objects (owned by the pool)
    Shape matrixBlock{};  // shape matrix of numberBlock
    platform::Vector3 vtMouse{};  // pointer position of the last drag event, world units
    int32_t IndexVt = 0;  // horizontal shift while dragging, in half cells to the left
    platform::Vector2 posCenterPiece{};  // offset of the shape's centre while dragging
    float PosYAniMoveStart = 400.0f;  // how far below its resting point a parked piece waits
    bool canPut = true;  // shown as placeable

    // Set-up, called by the game driver.
    void SetPositionFirst(float vtPosFirstPieceX);
    void InitPosition(int stt);
    void InitBlock(const platform::Sprite& sp, char16_t number, bool move);
    void SetStartPosition(platform::Vector3 vt);
    void MoveStartPiece(platform::Vector3 vtPos);
    void CanPutPiece(bool IsContineu);
    void SetColorCanPutIntoBoard(bool canPut);
    // A new game's tray: what the piece was still doing in the last game ends here.
    void CallOff();

    // Input.
    void BeginMovePiece();
    void MovePiece();
    void EndMove();

    // The keyboard carries a piece as a finger drags it, through the same steps: KeyLift begins the move
    // (BeginMovePiece, then MovePiece, as a drag's start and first movement), KeyCarry moves it
    // (MovePiece), KeyLetGo lets go (EndMove). `at` is the world point the piece's centre element is
    // held over, in place of the finger 170 units below it. A drag of the pointer takes the piece over.
    void KeyLift(platform::Vector2 at);
    void KeyCarry(platform::Vector2 at);
    void KeyLetGo();
    // Being moved by the pointer or the keys (an accepted move not yet let go).
    bool carried() const { return dragging_ && !dropping_; }

    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

protected:
    void Awake() override;  // PositionThis = the piece's position when it is created
    void OnApplicationPause(bool paused) override;  // paused: a piece in play runs EndMove

private:
    void CheckPutPiece();
    void CheckPosPieceAndSquare(const platform::Sprite& sp, bool IsBlocked);
    void FollowPointer();
    platform::Routine DelayPutPiece();
    platform::Routine DelayIteam1x1(platform::Vector3 ItemPos);

    static bool DriverRefusesDrag();
    platform::Vector2 Here() const;
    void TakeCell(platform::SceneObject* cell, int i, int j);
    void ScaleCells(float to, float duration);
    void ReturnToSlot();
    void ParkPlaced();
    static int32_t PlacedSlots();

    // The drag began while the driver took none (a deal that replaces the tray is on its way): its
    // movements and its end are ignored.
    bool dragRefused_ = false;
    // From the release over a fitting place until the piece is parked: an end arriving meanwhile (the
    // pause right after a release) must not place the piece a second time.
    bool dropping_ = false;
    // From an accepted drag's beginning to its end: only the piece the player is carrying can be let go
    // over the single-cell item. A pause ends every piece's move, also one still rising into its slot
    // past the item, which must not use it.
    bool dragging_ = false;
    // Where the keys hold the piece's centre element while they carry it; the pointer's drags follow
    // the pointer.
    bool keyHeld_ = false;
    platform::Vector2 keyAt_{};
};

}  // namespace game
