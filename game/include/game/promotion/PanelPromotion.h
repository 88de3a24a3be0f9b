#pragma once
#include "game/promotion/AppPromotionController.h"

namespace game {

// The promotion panel: the promotion button's behaviour with the app's large picture, cached under
// "/AppsPromotion/", and its clickable area revealed whenever a picture has loaded, whatever ShowCross
// says. Close hides the panel.
class PanelPromotion : public AppPromotionController {
public:
    void Close();

protected:
    const char* Folder() const override;
    const std::string& PictureUrl(const AppPromotionData& app) const override;
    bool RevealsButton() const override;
};

}  // namespace game
