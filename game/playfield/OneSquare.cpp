#include "game/playfield/OneSquare.h"

#include <string>

#include "game/gameflow/GameController.h"
#include "platform/tween/ColorTween.h"
#include "platform/services/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/routine/RoutineWaits.h"
#include "game/shell/SoundController.h"

using namespace platform;

namespace {
const Color kEmptyColor{0.0f, 0.0f, 0.0f, 0.0f};
}

void OneSquare::InitColor() {
    // The theme switch stores 1 for night; a missing value is day.
    color1 = Prefs::GetInt("FirstNightDays", 0) == 1 ? colorNight : ColorDay;
}

void OneSquare::SetStartColor() {
    InitColor();
    if (IsBlock) return;  // a filled cell keeps its look, its clip and its game-over tint
    Reset();
    if (image) image->color = kEmptyColor;
}

void OneSquare::Reset() {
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
    const Sprite& sprite = driver->SpriteOnePiece[static_cast<size_t>(IMnumber)];
    colorBoomSquare = sprite;
    if (image) {
        image->sprite = sprite;
        image->color = Color::white;
    }
}

void OneSquare::ChangeSprite(const Sprite& c) {
    colorBoomSquare = c;
    if (image) {
        image->sprite = c;
        image->color = Color::white;
    }
}

void OneSquare::gameOverColor() {
    if (image) ColorTween::To(image.get(), colorGameOver, 1.0f);
}

void OneSquare::AnimationEat() {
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
