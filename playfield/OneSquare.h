#pragma once
#include "platform/AnimationPlayer.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

// One cell of the board: empty (fully transparent, the backdrop shows through) or filled with the
// sprite of the piece that filled it.
class OneSquare : public platform::Component {
public:
    platform::Sprite color1;       // empty-cell sprite of the current theme
    platform::Sprite colorNight;   // empty-cell sprite of the night theme
    platform::Sprite ColorDay;     // empty-cell sprite of the day theme
    bool IsBlock = false;          // the cell is filled
    platform::Ref<platform::SceneObject> chil;  // the debris image used by the bomb effect
    platform::Color colorGameOver = platform::Color::white;  // tint of a filled cell after game over
    platform::Sprite colorBoomSquare;  // the sprite the filled cell shows
    platform::Ref<platform::Image> image;
    platform::Ref<platform::AnimationPlayer> animation;  // holds the clip "Eat"

    void InitColor();
    void SetStartColor();
    void Reset();
    void SetStartGameSpriteSquare(int IMnumber);
    void ChangeSprite(const platform::Sprite& c);
    void gameOverColor();
    void AnimationEat();
    void EatAnimation(bool first);
    platform::Routine EatAni(float time);

protected:
    void RemapReferences(const platform::CloneMap& map) override;
};
