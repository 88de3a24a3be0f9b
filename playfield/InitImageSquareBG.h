#pragma once
#include <array>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

// The backdrop below the cells: one image per cell showing the empty-cell look of the theme, or the
// landing highlight while a piece is dragged.
class InitImageSquareBG : public platform::Component {
public:
    platform::Ref<platform::SceneObject> ImSquare;  // template of one backdrop image
    std::array<std::array<platform::Image*, 10>, 10> MatrixxImage{};  // [row][column]
    inline static platform::Ref<InitImageSquareBG> InitImageSquareBGIns;
    platform::Color ColorNomal = platform::Color::white;
    platform::Color ColorChose = platform::Color::white;
    platform::Sprite spriteDefault;

    void InitImage(const platform::Sprite& c);
    void InitScaleRelay();
    void ChangeSprite(const platform::Sprite& c);
    void ChangeColorImage(const platform::Sprite& c);
    void ChangeSpriteImage(int col, int row, bool choose);

protected:
    void Awake() override;
};
