#include "game/playfield/OneSquare.h"

#include <string>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/GameController.h"
#include "game/shell/SoundController.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ColorTween.h"

using namespace platform;

namespace game {

namespace {
const Color kEmptyColor{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kBoomAlpha = 0.4f;  // a filled cell under the bomb icon
constexpr float kDebrisSeconds = 0.7f;
constexpr float kDebrisRise = 150.0f;  // the top of the arc, above the cell
constexpr float kDebrisFall = -400.0f;  // where it ends, below the cell
constexpr float kDebrisDrift = 50.0f;  // sideways on the way down, past the top of the arc

// The filled cell's own colour with another alpha; an empty cell keeps its transparency.
void SetFilledAlpha(const OneSquare& cell, float alpha) {
    if (!cell.IsBlock || !cell.image) return;
    Color& color = cell.image->color;
    color = Color(color.r, color.g, color.b, alpha);
}
}  // namespace

void OneSquare::InitColor() { color1 = IsNightTheme() ? colorNight : ColorDay; }

void OneSquare::SetStartColor() {
    InitColor();
    if (IsBlock) return;  // a filled cell keeps its look, its clip and its game-over tint
    Reset();
    if (image) image->color = kEmptyColor;
}

// The game-over grey belongs to a filled cell: a cell a blast empties while the board turns grey would
// be drawn in it, at full alpha, for as long as the panel shows.
void OneSquare::Reset() {
    gameOverFade_.Kill();
    if (animation && animation->IsPlaying("Eat")) animation->Stop();
    if (Image* im = image.get()) {
        im->color = kEmptyColor;
        // The image sits on an object of its own at the cell's centre; the clear clip may turn and move it.
        SceneObject* shown = im->gameObject();
        shown->localEulerAngles = Vector3(0.0f, 0.0f, 0.0f);
        shown->localPosition = Vector3(0.0f, 0.0f, 0.0f);
    }
}

void OneSquare::SetStartGameSpriteSquare(int IMnumber) {
    GameController* driver = GameController::GameControllerIns.get();
    if (IMnumber < 0 || driver == nullptr) return;
    if (static_cast<size_t>(IMnumber) >= driver->SpriteOnePiece.size()) {
        // A number no piece colour has (a damaged store): the cell stays empty rather than drawing nothing.
        Log::Error("OneSquare: no piece sprite " + std::to_string(IMnumber) + " (" +
                   std::to_string(driver->SpriteOnePiece.size()) + " sprites), the cell stays empty");
        return;
    }
    IsBlock = true;
    ShowSprite(driver->SpriteOnePiece[static_cast<size_t>(IMnumber)]);
}

void OneSquare::ChangeSprite(const Sprite& c) { ShowSprite(c); }

// A cell being filled may still be playing the clear clip of a line that emptied it a moment ago: the
// clip is stopped and the image put back in place first, or it would carry the new piece out of sight.
void OneSquare::ShowSprite(const Sprite& sprite) {
    Reset();
    colorBoomSquare = sprite;
    if (image) {
        image->sprite = sprite;
        image->color = Color::white;
    }
}

void OneSquare::gameOverColor() {
    if (image) gameOverFade_ = ColorTween::To(image.get(), colorGameOver, 1.0f);
}

void OneSquare::EndGameOverColor() {
    gameOverFade_.Kill();
    if (IsBlock && image) image->color = Color::white;
}

// A clear reaches its cells one after the other, up to 0.45 s after the line was emptied; a piece may
// have filled the cell since. The clip hides the cell, so it plays only on a cell that is empty now.
void OneSquare::AnimationEat() {
    if (IsBlock) return;
    gameOverFade_.Kill();
    if (animation) animation->Play("Eat");
}

void OneSquare::EatAnimation(bool first) {
    if (!first) Tween::Scale(gameObject(), Vector3(1.2f, 1.2f, 1.2f), 0.08f);
    StartRoutine(EatAni(0.08f));
}

Routine OneSquare::EatAni(float time) {
    co_await WaitForSeconds{time};
    Tween::Scale(gameObject(), Vector3(0.0f, 0.0f, 0.0f), 0.25f);
    co_await WaitForSeconds{0.25f};
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayEatSound();
    gameObject()->localScale = Vector3(1.0f, 1.0f, 1.0f);
    SetStartColor();
}

void OneSquare::setColorBoom() { SetFilledAlpha(*this, kBoomAlpha); }

void OneSquare::setColorNoBoom() { SetFilledAlpha(*this, 1.0f); }

Routine OneSquare::SetEatBomAnimation() {
    SceneObject* cell = gameObject();
    if (cell->childCount() == 0) co_return;
    chil = cell->GetChild(0);
    SceneObject* debris = chil.get();
    Image* piece = debris->GetComponent<Image>();
    debris->SetActive(true);
    if (piece != nullptr) {
        piece->sprite = colorBoomSquare;
        piece->color = Color::white;
    }
    const float d = float(Random::Range(70, 100));
    const float f = Random::Range(-2, 2) <= 0 ? -1.0f : 1.0f;  // to the left three times in four
    Tween::MoveLocalPath(debris,
                         {Vector3(0.0f, 0.0f, 0.0f), Vector3(f * d, kDebrisRise, 0.0f),
                          Vector3(f * (d + kDebrisDrift), kDebrisFall, 0.0f)},
                         kDebrisSeconds);
    Tween::Rotate(debris, Vector3(0.0f, 0.0f, f * float(Random::Range(180, 360))), kDebrisSeconds);
    if (piece != nullptr) ColorTween::To(piece, Color(1.0f, 1.0f, 1.0f, 0.0f), kDebrisSeconds);
    Tween::Scale(debris, Random::Range(0.5f, 1.0f), kDebrisSeconds);
    co_await WaitForSeconds{kDebrisSeconds};
    if (SceneObject* back = chil.get()) {  // held weakly, like every reference into the scene
        back->localPosition = Vector3(0.0f, 0.0f, 0.0f);
        back->SetActive(false);
    }
}

}  // namespace game
