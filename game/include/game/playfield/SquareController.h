#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/playfield/OneSquare.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Text.h"

namespace game {

// The board: owns the grid of cells and is the view-side twin of the engine's board. Cell (r, c) is
// MatrixSquare[r][c], row 0 at the top, column 0 on the left.
class SquareController : public platform::Component {
public:
    static constexpr int kMaxBoard = 100;
    inline static int32_t MaxSquare = 10;  // side of the board in cells: 10 or 8
    inline static platform::WeakRef<SquareController> SquareControllerIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{MaxSquare, SquareControllerIns};

    platform::WeakRef<OneSquare> SquarePr;  // template cell
    std::array<std::array<OneSquare*, kMaxBoard>, kMaxBoard> MatrixSquare{};

    void InitSquare();
    void StartGameOneSquare();
    void setColorNightDaysOneSquare();
    void ResetSquareColor();
    void ReplayColor();
    void InitScale();
    void ResetColor();

    // Reveal animations and the game-over tint.
    static void AppearGameObject(platform::SceneObject* gm);
    void AppearMatrix(int c, int r);
    void StartInitAniSquare();
    platform::Routine InitSquareAni(float time);
    platform::Routine InitSquareAni2(float time);
    platform::Routine InitSquareAni3(float time);
    platform::Routine InitSquareAni4(float time);
    platform::Routine InitSquareAni5(float time);
    void GameOverSquareColor();
    // Play goes on over a board that was lost (Continue on the game-over panel, then new pieces): every
    // filled cell loses the game-over tint.
    void EndGameOverSquareColor();

    // Placement test and highlight. Cells as (x, y) pairs hold the row in x and the column in y.
    using Shape = std::array<std::array<int32_t, 5>, 5>;  // [row][column], 1 where the piece has a cell
    platform::Vector2 vtPosSquare{0.0f, 0.0f};  // anchor cell of the last test
    std::array<int32_t, 3> Temp{0, -1, 1};  // offsets tried around the rounded cell, in this order
    platform::Vector2 PosTemp{0.0f, 0.0f};
    platform::Vector2 BestPos{0.0f, 0.0f};
    float DisTemp = 100.0f;  // 100 whenever no test is running
    platform::Vector2 SquareChangeColor{0.0f, 0.0f};  // anchor of the last highlight or placement

    bool CheckPosColumRow(platform::Vector2 vtPieces);
    bool CheckPiecesOnPosition(platform::Vector2 SquarePos, const Shape& matrixPieces);
    bool CheckPosition(platform::Vector2 vt, const Shape& matrixx);
    platform::Vector3 GetPosChosenPutPiece() const;
    bool CheckCanPutOnePiecePerSquare(const Shape& matrixx, int x, int y) const;
    // A null shape is "not given".
    std::vector<int32_t> CheckCanPut3Pieces(const Shape* p1, const Shape* p2, const Shape* p3) const;

    // Placing pieces and clearing lines.
    std::vector<int32_t> ListCollumWin;  // the full columns the placement being made clears
    std::vector<int32_t> ListRowWin;  // the full rows the placement being made clears
    platform::WeakRef<platform::Text> tx_ScoreEat;  // the floating "+N" text

    void checkMatrixBlock(const Shape& matrixx, const platform::Sprite& sp, bool isBlocked, int nbSprite);
    void FindFullLines();
    void WinColum(int c);
    void WinRow(int r);
    platform::Routine DelayEat(int c1, int c2, int r1, int r2, float timedelay);
    platform::Routine ScoreTextEat(platform::Vector3 vtTextScore);
    void DelayTextEat(platform::Vector3 vtTextScore);

    // Bomb effects. Every cell a bomb empties is emptied on the view, in its saved value and in the
    // engine's board; no line check follows and no points are given.
    std::vector<OneSquare*> lisDestroy;  // the cells the current cross clear emptied
    // The hover marker of a bomb icon at world position vt: dims the 3 x 3 block around the first cell,
    // row by row, within 30 units of vt in x and in y; returns that cell as (row, column), or (-1, -1).
    platform::Vector2 CheckBoomPosition(platform::Vector3 vt);
    void SetCollorNoBoom();  // lifts the marker from every cell
    // The bomb's clear: every filled cell of rows 3 and 4 and of columns 3 and 4, whatever the board size.
    void DestroyCross();
    // Clears the 3 x 3 block centred on row x, column y with flying debris; x = -1 means no cell.
    void Destroy3x3Matrix(int x, int y);

    // The saved value of a cell as the board reads it: a missing key reads 0; a value that is not an
    // integer gives none, and the cell stays empty. A cell shows filled when the value is a sprite
    // number of the driver's list.
    static std::optional<int32_t> SavedCell(int row, int column);

protected:
    void Start() override;

private:
    bool OnBoard(int r, int c) const { return r >= 0 && c >= 0 && r < MaxSquare && c < MaxSquare; }
    bool FreeCell(int r, int c) const;
    platform::Vector3 CellWorld(int r, int c) const;
    void EmptyByBomb(int r, int c);  // the view's flag and the saved value
    static void FreeInEngine(int r, int c);  // the engine's cell, through the game driver if there is one
    static void TrayLooksAsItFits();  // the tray's fit look, after cells were emptied without a placement
    template <class F>
    void ForEachCell(F&& f) {
        for (int r = 0; r < MaxSquare; ++r)
            for (int c = 0; c < MaxSquare; ++c)
                if (OneSquare* cell = MatrixSquare[r][c]) f(cell);
    }
};

}  // namespace game
