#pragma once
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Image.h"

namespace game {

// One cell of the board: empty (fully transparent, the backdrop shows through) or filled with the
// sprite of the piece that filled it. The board lays the cell out and owns its scale (hidden, revealed);
// `image` sits on a child object at the cell's centre, whose colour, rotation and position the clear
// clip "Eat" may animate and Reset restores.
class OneSquare : public platform::Component {
public:
    platform::Sprite color1;  // empty-cell sprite of the current theme
    platform::Sprite colorNight;  // empty-cell sprite of the night theme
    platform::Sprite ColorDay;  // empty-cell sprite of the day theme
    bool IsBlock = false;  // the cell is filled
    platform::WeakRef<platform::SceneObject> chil;  // the debris image used by the bomb effect
    platform::Color colorGameOver = platform::Color::white;  // tint of a filled cell after game over
    platform::Sprite colorBoomSquare;  // the sprite the filled cell shows
    platform::WeakRef<platform::Image> image;  // on a child of the cell
    platform::WeakRef<platform::AnimationPlayer> animation;  // holds the clip "Eat"

    void InitColor();
    void SetStartColor();
    void Reset();
    void SetStartGameSpriteSquare(int IMnumber);
    void ChangeSprite(const platform::Sprite& c);
    void gameOverColor();
    // A filled cell shows its sprite untinted again, a fade to the tint under way stopped; an empty cell
    // is left as it is.
    void EndGameOverColor();
    void AnimationEat();  // the clear clip; never on a filled cell, which it would hide
    void EatAnimation(bool first);
    platform::Routine EatAni(float time);

    // The bomb's hover marker: a filled cell dims to alpha 0.4 and back to 1; an empty cell is unchanged.
    void setColorBoom();
    void setColorNoBoom();
    // The debris flight: `chil` shows the cell's sprite, flies off on an arc, turning, shrinking and
    // fading for 0.7 s, then goes back to the cell's centre, hidden.
    platform::Routine SetEatBomAnimation();

private:
    void ShowSprite(const platform::Sprite& sprite);  // the filled look with this sprite, in place

    platform::TweenHandle gameOverFade_;  // the latest fade to colorGameOver
};

}  // namespace game
