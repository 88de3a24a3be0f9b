#include "app/scene/TrayBuilder.h"

#include <string>

#include "app/art/SpriteFactory.h"
#include "app/scene/GameScreenLayout.h"
#include "game/gameflow/GameController.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/PieceManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// An image a piece is drawn with; the pool sizes its copies. The pieces' grab areas take the presses.
SceneObject* CellTemplate(Scene& scene, SceneObject* templates) {
    Image* image =
        scene.CreateObject("OnePiece", templates)->AddComponent<Image>(SpriteFactory::PieceSprites().front());
    image->raycastTarget = false;
    return image->gameObject();
}

PieceManager* Pool(Scene& scene, SceneObject& driverObject, SceneObject* templates) {
    PieceManager* pool = driverObject.AddComponent<PieceManager>();
    pool->OnePieceObj = CellTemplate(scene, templates);
    pool->ColorGameOver = SpriteFactory::GameOverTint();
    return pool;
}

PieceController* Slot(Scene& scene, SceneObject* tray, int slot) {
    SceneObject* o = scene.CreateObject("Piece" + std::to_string(slot), tray);
    o->localPosition = TrayBuilder::SlotPosition(slot);
    Image* grab = o->AddComponent<Image>(Sprite(), Color::clear);
    grab->size = Vector2(TrayBuilder::GrabSide(), TrayBuilder::GrabSide());
    PieceController* piece = o->AddComponent<PieceController>();  // takes its slot's point now
    // The shape's centre element on the piece's own point: the point the board rounds to the anchor
    // cell, so the dragged piece covers the cells it would land on.
    const float pitch = 2.0f * (PieceController::SizeOnePiecese + 0.8f);
    piece->FirstPosChir = Vector3(-pitch, pitch, 0.0f);
    piece->InitPosition(slot);
    o->SetActive(false);  // nothing to show until the first deal
    return piece;
}

}  // namespace

float TrayBuilder::GrabSide() { return kGrabCells * PieceController::SizeOnePiecese; }

Vector3 TrayBuilder::SlotPosition(int slot) {
    const float outer = 0.85f * 0.5f * Canvas::width() - 0.25f * GrabSide();
    return Vector3(float(slot - 1) * outer, GameScreenLayout::CentredSlotY() + GameScreenLayout::BoardLift(), 0.0f);
}

TrayBuilder::Tray TrayBuilder::Build(Scene& scene, SceneObject& driverObject) {
    SceneObject* tray = scene.CreateObject("Tray");
    // Inactive from the start: the template is only ever copied.
    SceneObject* templates = scene.CreateObject("TrayTemplates", tray);
    templates->SetActive(false);
    Tray built;
    built.pool = Pool(scene, driverObject, templates);
    GameController* driver = driverObject.GetComponent<GameController>();
    for (int slot = 0; slot < 3; ++slot) {
        built.pieces[slot] = Slot(scene, tray, slot);
        if (driver != nullptr) driver->ListPiece[slot] = built.pieces[slot];
    }
    return built;
}

}  // namespace app
