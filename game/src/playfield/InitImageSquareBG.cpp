/*
 * Keeps the layer of background images behind the board, one per cell, in a matrix indexed by row
 * and then column. InitImage creates the images and has to run first, because the other methods
 * only restyle or hide what the matrix holds and skip null entries. Images start at scale zero,
 * and the board's reveal grows them together with its own cells.
 */
#include "game/playfield/InitImageSquareBG.h"

#include "game/gameflow/GameController.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/scene/Object.h"
#include "platform/ui/GridLayout.h"

using namespace platform;

namespace game {

void InitImageSquareBG::Awake() {
    if (!InitImageSquareBGIns) InitImageSquareBGIns = this;
}

void InitImageSquareBG::InitImage(const Sprite& c) {
    spriteDefault = c;
    const int m = SquareController::MaxSquare;
    // The same size the board gives its own cells, so both layers match.
    const float side = PieceController::SizeOnePiecese - 2.0f;
    if (GridLayout* layout = GetComponent<GridLayout>()) {
        layout->constraintCount = m;
        layout->cellSize = Vector2(side, side);
    }
    if (!ImSquare) return;
    for (int row = 0; row < m; ++row) {
        for (int col = 0; col < m; ++col) {
            SceneObject* copy = Instantiate(ImSquare.get(), gameObject());
            Image* im = copy != nullptr ? copy->GetComponent<Image>() : nullptr;
            // Stored even when null, which is what the later passes test for.
            MatrixxImage[row][col] = im;
            if (im == nullptr) continue;
            copy->SetActive(true);
            copy->localScale = Vector3(0.0f, 0.0f, 0.0f);
            im->size = Vector2(side, side);
            im->sprite = c;
            im->color = ColorNomal;
        }
    }
}

void InitImageSquareBG::InitScaleRelay() {
    for (int row = 0; row < SquareController::MaxSquare; ++row)
        for (int col = 0; col < SquareController::MaxSquare; ++col)
            if (Image* im = MatrixxImage[row][col]) {
                im->gameObject()->localScale = Vector3(0.0f, 0.0f, 0.0f);
                im->color = ColorNomal;
            }
}

void InitImageSquareBG::ChangeSprite(const Sprite& c) {
    for (int row = 0; row < SquareController::MaxSquare; ++row)
        for (int col = 0; col < SquareController::MaxSquare; ++col)
            if (Image* im = MatrixxImage[row][col]) {
                im->sprite = c;
                im->color = ColorNomal;
            }
}

void InitImageSquareBG::ChangeColorImage(const Sprite& c) { ChangeSprite(c); }

// Takes the column first, although the matrix is indexed by row first. Passing true for choose
// restores the normal look; false applies the highlight.
void InitImageSquareBG::ChangeSpriteImage(int col, int row, bool choose) {
    if (row < 0 || col < 0 || row >= 10 || col >= 10) return;
    Image* im = MatrixxImage[row][col];
    if (im == nullptr) return;
    if (choose) {
        im->sprite = spriteDefault;
        im->color = ColorNomal;
    } else {
        GameController* driver = GameController::GameControllerIns.get();
        // The piece being dragged puts its own sprite in spSquare, so the highlight previews that
        // piece. Without a driver only the colour changes.
        if (driver != nullptr) im->sprite = driver->spSquare;
        im->color = ColorChose;
    }
}

}  // namespace game
