#pragma once
#include <string>
#include <vector>

#include "app/art/SpriteFactory.h"
#include "app/scene/TrayBuilder.h"
#include "game/common/SavedGameKeys.h"
#include "game/playfield/PieceManager.h"
#include "tests/game/playfield/BoardFixture.h"

namespace game {

// An empty 10 x 10 board and the game's tray over it, without a game driver: the pool sits on a plain
// object, so a drop changes the cells and the slot's keys and skips the engine's steps. Pieces are dealt
// by hand and dragged with pointer events through the pieces' grab areas.
class TrayFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) platform::Prefs::SetInt(CellKey(r, c), -1);
    }
    void BuildTray() {
        Build(false);
        holder = platform::SceneObject::Create("GameController");
        tray = app::TrayBuilder::Build(platform::SceneManager::GetActiveScene(), *holder);
        tray.pool->InitListOnePiece();
        sprites = app::SpriteFactory::PieceSprites();
    }

    // Shows the slot with a new piece, risen into its slot, and saves it as in play.
    PieceController* Deal(int slot, char16_t shape, int colour = 2) {
        PieceController* piece = tray.pieces[size_t(slot)];
        piece->gameObject()->SetActive(true);
        piece->NumberSPrite = colour;
        piece->InitBlock(sprites[size_t(colour)], shape, true);
        platform::Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, slot), 1);
        platform::Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, slot), colour);
        backend->AdvanceSeconds(0.3f);
        return piece;
    }

    // The pointer position that puts the dragged piece's own point at `pieceAt`.
    static platform::Vector2 PointerFor(const PieceController* piece, platform::Vector2 pieceAt) {
        const float shift = PieceController::SizeOnePiecese * float(piece->IndexVt) * 0.5f;
        return platform::Vector2(pieceAt.x + piece->posCenterPiece.x + shift, pieceAt.y - PieceController::kDragLift);
    }
    // Presses the piece where it rests, then moves the pointer so the piece is at `pieceAt`.
    void Grab(const PieceController* piece, platform::Vector2 pieceAt) {
        backend->PointerDown(static_cast<platform::Vector2>(piece->PositionStartPiece));
        backend->AdvanceFrame();
        pointer = PointerFor(piece, pieceAt);
        backend->PointerMove(pointer);
        backend->AdvanceFrame();
    }
    void Release() {
        backend->PointerUp(pointer);
        backend->AdvanceFrame();
    }
    void DropAt(const PieceController* piece, platform::Vector2 pieceAt) {
        Grab(piece, pieceAt);
        Release();
    }

    platform::Vector2 CellCentre(int r, int c) const {
        return static_cast<platform::Vector2>(Cell(r, c)->gameObject()->position());
    }
    std::vector<std::pair<int, int>> FilledCells() const {
        std::vector<std::pair<int, int>> filled;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (Cell(r, c)->IsBlock) filled.emplace_back(r, c);
        return filled;
    }
    static platform::Vector2 At(const PieceController* piece) {
        return static_cast<platform::Vector2>(piece->gameObject()->position());
    }

    platform::SceneObject* holder = nullptr;
    app::TrayBuilder::Tray tray;
    std::vector<platform::Sprite> sprites;
    platform::Vector2 pointer;
};

}  // namespace game
