#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/promotion/AppPromotionData.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

// The small promotion button: one app of the catalogue (GetAppPromotion) with its icon and name.
//
// When created it weighs the catalogue's positions by their scores (scoreTotals holds, for each
// position, the sum of the scores up to it, a score of 0 or less counting as 0; it is never rebuilt).
// Each time it is shown it draws a position with odds in proportion to its score, sets that app up
// and gives it kRotationSeconds of game time; after them, with two apps or more, the app on display
// leaves the catalogue for its end and one of the others, drawn without weights, takes its place.
// Setting up an app logs "SHOW_<name>", shows its name and fetches its picture (PromotionPicture) into
// `icon`; `button`, hidden until then, is revealed once a picture has loaded and ShowCross is 1, and
// nothing hides it again. OnClick logs "CLICK_<name>" and opens the app's link.
//
// PanelPromotion is the same with the large picture, its own cache folder and no ShowCross rule.
class AppPromotionController : public platform::Component {
public:
    static constexpr float kRotationSeconds = 30.0f;

    AppPromotionData appData;
    platform::WeakRef<platform::SceneObject> button;
    platform::WeakRef<platform::RawImage> icon;
    platform::WeakRef<platform::Text> textName;
    std::string dataPath;
    std::string filePath;
    float timeOutApp = 0.0f;
    int currentDataIndex = 0;
    std::vector<int64_t> scoreTotals;

    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    virtual const char* Folder() const;
    virtual const std::string& PictureUrl(const AppPromotionData& app) const;
    virtual bool RevealsButton() const;

private:
    void SetupData(const AppPromotionData& app);
    void ShowPicture(std::shared_ptr<platform::Texture> picture, uint64_t setup);
    void Rotate();

    uint64_t setups_ = 0;  // a picture that arrives for an app no longer on display is dropped
};

}  // namespace game
