#pragma once
#include "app/scene/ShellPanels.h"
#include "game/promotion/AppPromotionController.h"
#include "game/promotion/LoadAppController.h"
#include "game/promotion/PanelPromotion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace app {

// Builds the cross-promotion into the game scene, after the shell (the home panel must exist):
// - on the home panel's lower plate, left of Play, the promotion button: an icon with the app's name
//   under it. Its holder is shown by a LoadAppController kShowButtonAfter seconds into the game, and
//   its clickable part shows once the icon has loaded (and ShowCross is 1). Pressing it logs the click
//   and opens the app's link. With it, right of Play, shows a round "More apps" control that opens
//   the panel.
// - the promotion panel over everything: a dimmed screen with a plate holding the app's large picture
//   (clickable once loaded: it logs the click and opens the app's link), its name and a close button.
//   Each opening draws an app anew.
// - the in-game promotion button in the game screen's top right corner, shown when the home panel is
//   hidden and ShowCrossIngame is 1 (HomeController::AppPromoteIngame); pressing it opens the app's link.
class PromotionBuilder {
public:
    static constexpr float kShowButtonAfter = 1.5f;
    static constexpr const char* kButtonName = "AppPromotion";
    static constexpr const char* kPanelName = "PanelPromotion";
    static constexpr const char* kMoreAppsName = "MoreApps";
    static constexpr const char* kIngameName = "AppPromoteIngame";

    struct Built {
        game::AppPromotionController* button = nullptr;
        game::LoadAppController* reveal = nullptr;
        game::PanelPromotion* panel = nullptr;
        game::AppPromotionController* ingame = nullptr;
    };

    static Built Build(platform::Scene& scene, const ShellPanels::Built& shell);
};

}  // namespace app
