/*
 * Pools the cell objects that pieces are drawn with, so dealing a piece creates nothing new.
 * InitListOnePiece fills the free list once, UseOnePiece moves one cell at a time to the used
 * list, and NotUseGameObject takes all of them back together.
 */
#include "game/playfield/PieceManager.h"

#include "game/playfield/PieceController.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectSize.h"

using namespace platform;

namespace game {

void PieceManager::InitListOnePiece() {
    if (!PiceManagerIns) PiceManagerIns = this;
    const SceneObject* pattern = OnePieceObj.get();
    if (pattern == nullptr) return;
    const float side = PieceController::SizeOnePiecese - 2.0f;
    for (int i = 0; i < maxPiece; ++i) {
        SceneObject* cell = Instantiate(pattern, gameObject());
        RectSize::Set(*cell, Vector2(side, side));
        cell->SetActive(false);
        ListOnePieceNotUsed.push_back(cell);
    }
}

SceneObject* PieceManager::UseOnePiece() {
    if (ListOnePieceNotUsed.empty()) return nullptr;  // three pieces of at most nine cells never get here
    SceneObject* cell = ListOnePieceNotUsed.back();
    ListOnePiceUsed.push_back(cell);
    ListOnePieceNotUsed.pop_back();
    cell->SetActive(true);
    return cell;
}

void PieceManager::NotUseGameObject() {
    for (SceneObject* cell : ListOnePiceUsed) {
        ListOnePieceNotUsed.push_back(cell);
        cell->SetActive(false);
        // Pieces adopt the cells they take, so each one has to be brought back under the pool.
        cell->SetParent(gameObject(), false);
    }
    ListOnePiceUsed.clear();
}

// Tints only cells in use; a cell's colour is set afresh when a piece next takes it.
void PieceManager::GameOverColor() {
    for (SceneObject* cell : ListOnePiceUsed)
        if (Image* image = cell->GetComponent<Image>()) image->color = ColorGameOver;
}

}  // namespace game
