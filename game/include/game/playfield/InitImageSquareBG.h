#pragma once
#include <array>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Image.h"

namespace game {

// The backdrop below the cells: one image per cell showing the empty-cell look of the theme, or the
// landing highlight while a piece is dragged.
class InitImageSquareBG : public platform::Component {
public:
    platform::WeakRef<platform::SceneObject> ImSquare;  // template of one backdrop image
    std::array<std::array<platform::Image*, 10>, 10> MatrixxImage{};  // [row][column]
    inline static platform::WeakRef<InitImageSquareBG> InitImageSquareBGIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{InitImageSquareBGIns};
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

}  // namespace game
