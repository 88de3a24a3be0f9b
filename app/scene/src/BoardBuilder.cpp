#include "app/scene/BoardBuilder.h"

#include <algorithm>

#include "app/art/SpriteFactory.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr float kEatTurn = 90.0f;  // degrees
constexpr float kEatDrop = 1.0f / 3.0f;  // in cells
constexpr float kEatFadeStart = 0.1f;
constexpr float kEatSettle = 0.05f;  // after the tweens' last step, never in the same frame as it

Image* AddImage(Scene& scene, const char* name, SceneObject* parent, Color color) {
    Image* image = scene.CreateObject(name, parent)->AddComponent<Image>(Sprite(), color);
    image->raycastTarget = false;
    return image;
}

// The clip's steps act on the image of the cell that plays it.
Image* CellImage(SceneObject& cell) { return cell.GetComponent<OneSquare>()->image.get(); }

float OutQuad(float t) { return t * (2.0f - t); }  // the tweens' default curve

// One tween drives the whole clear: the turn and the sink from its start, the fade from kEatFadeStart,
// each on the default out-quad curve over its own span, as three tweens would, for a third of the work
// (a clear of two lines runs twenty of these at once).
TweenHandle Clear(SceneObject& cell) {
    Image* image = CellImage(cell);
    SceneObject* moved = image->gameObject();
    const float startAlpha = image->color.a;
    const Vector3 down(0.0f, -kEatDrop * PieceController::SizeOnePiecese, 0.0f);
    constexpr float seconds = BoardBuilder::kEatSeconds;
    auto step = [image, moved, startAlpha, down](const float& t) {
        const float along = OutQuad(t);
        moved->localEulerAngles = Vector3(0.0f, 0.0f, kEatTurn * along);
        moved->localPosition = Vector3(down.x * along, down.y * along, down.z * along);
        const float fading = std::clamp((t * seconds - kEatFadeStart) / (seconds - kEatFadeStart), 0.0f, 1.0f);
        image->color.a = startAlpha * (1.0f - OutQuad(fading));
    };
    return Tween::Value<float>(0.0f, 1.0f, seconds, step, moved).SetEase(Ease::Linear);
}

// Out of sight by now: back to the cell's centre, upright.
void BackHome(SceneObject& cell) {
    SceneObject* image = CellImage(cell)->gameObject();
    image->localEulerAngles = Vector3(0.0f, 0.0f, 0.0f);
    image->localPosition = Vector3(0.0f, 0.0f, 0.0f);
}

GridLayout* AddGrid(SceneObject* o) {
    GridLayout* grid = o->AddComponent<GridLayout>();
    grid->spacing = Vector2(2.0f, 2.0f);  // cells S - 2 wide: neighbouring centres exactly S apart
    return grid;
}

OneSquare* CellTemplate(Scene& scene, SceneObject* templates) {
    SceneObject* o = scene.CreateObject("OneSquare", templates);
    Image* debris = AddImage(scene, "Debris", o, Color::clear);
    debris->drawOnTop = true;  // it flies over the filled cells that come after its own
    debris->gameObject()->SetActive(false);
    Image* image = AddImage(scene, "Image", o, Color::clear);
    AnimationPlayer* player = o->AddComponent<AnimationPlayer>();
    player->AddClip(BoardBuilder::EatClip());
    OneSquare* cell = o->AddComponent<OneSquare>();
    cell->image = image;
    cell->animation = player;
    cell->chil = debris->gameObject();
    cell->ColorDay = SpriteFactory::DayCell();
    cell->colorNight = SpriteFactory::NightCell();
    cell->colorGameOver = SpriteFactory::GameOverTint();
    return cell;
}

InitImageSquareBG* Backdrop(Scene& scene, SceneObject* parent, SceneObject* templates) {
    Image* image = AddImage(scene, "BackdropImage", templates, SpriteFactory::NormalTint());
    SceneObject* o = scene.CreateObject("Backdrop", parent);
    AddGrid(o);
    InitImageSquareBG* backdrop = o->AddComponent<InitImageSquareBG>();
    backdrop->ImSquare = image->gameObject();
    backdrop->ColorNomal = SpriteFactory::NormalTint();
    backdrop->ColorChose = SpriteFactory::HighlightTint();
    return backdrop;
}

}  // namespace

AnimationClip BoardBuilder::EatClip() {
    AnimationClip eat("Eat");
    eat.Tween(0.0f, Clear).Call(kEatSeconds + kEatSettle, BackHome);
    return eat;
}

BoardBuilder::Board BoardBuilder::Build(Scene& scene, SceneObject* parent) {
    // Inactive from the start: the templates are only ever cloned, never run.
    SceneObject* templates = scene.CreateObject("BoardTemplates", parent);
    templates->SetActive(false);
    Board board;
    board.backdrop = Backdrop(scene, parent, templates);
    SceneObject* cells = scene.CreateObject("Cells", parent);
    AddGrid(cells);
    board.cells = cells->AddComponent<SquareController>();
    board.cells->SquarePr = CellTemplate(scene, templates);
    return board;
}

}  // namespace app
