/*
 * Puts together the loading screen: a backdrop with its sky, a title plate and title, a hint line
 * and a progress bar. The theme is read once at the start and each themed picture or colour is
 * made for that theme alone, so nothing here is listed to follow a later switch. The bar's slider
 * is handed to the Loadding component on the root object. Once the screen's objects exist, the
 * promotion catalogue is loaded and the ad setup is installed, in that order.
 */
#include "app/scene/LoadingSceneBuilder.h"

#include "app/art/SpriteFactory.h"
#include "app/scene/AdsSetup.h"
#include "app/scene/DecorBuilder.h"
#include "app/scene/HomePanelBuilder.h"
#include "app/scene/PanelWidgets.h"
#include "game/common/SavedGameKeys.h"
#include "game/promotion/GetAppPromotion.h"
#include "game/shell/Loadding.h"
#include "game/shell/NightOrDayImageController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr float kBarHeight = 20.0f;
constexpr float kTrackPadding = 10.0f;  // the track's rim around the fill

Slider* AddProgressBar(Scene& scene, SceneObject* parent, bool night) {
    SceneObject* bar = scene.CreateObject("Progress", parent);
    bar->localPosition = Vector3(0.0f, -150.0f);
    bar->AddComponent<RectSize>(Vector2(LoadingSceneBuilder::kBarLength, kBarHeight));
    // The rim is added on both sides: a bar 20 high with 10 of padding gives a track 40 high. Its
    // corner radius is half that height, 20, which makes the ends full half circles.
    const Vector2 track(LoadingSceneBuilder::kBarLength + 2.0f * kTrackPadding, kBarHeight + 2.0f * kTrackPadding);
    const Color trackColor = night ? Color::FromBytes(52, 62, 100) : Color::FromBytes(214, 200, 176);
    PanelWidgets::AddImage(scene, bar, "Track",
                           Sprite::RoundedRect(int(track.x), int(track.y), track.y * 0.5f, trackColor), track);
    // Starts with zero width and an empty sprite, so an untouched bar shows only its track and the
    // fill takes its look from the colour set next.
    Image* fill = PanelWidgets::AddImage(scene, bar, "Fill", Sprite(), Vector2(0.0f, kBarHeight));
    fill->color = SpriteFactory::AccentColor(SpriteFactory::Accent::Play, night);
    Slider* slider = bar->AddComponent<Slider>();
    // The bar only reports progress, so the player must not be able to drag it.
    slider->interactable = false;
    slider->fillImage = fill;
    return slider;
}

}  // namespace

void LoadingSceneBuilder::Build(Scene& scene) {
    const bool night = IsNightTheme();
    SceneObject* root = scene.CreateObject("Loading");
    PanelWidgets::AddImage(scene, root, "Backdrop", SpriteFactory::Backdrop(night), Canvas::size());
    DecorBuilder::AddSky(scene, root, night);

    const Vector2 plateSize(600.0f, 170.0f);
    PanelWidgets::AddImage(scene, root, "TitlePlate",
                           SpriteFactory::HomePlate(int(plateSize.x), int(plateSize.y), night), plateSize);
    PanelWidgets::AddText(scene, root, "Title", HomePanelBuilder::kTitle, 68,
                          night ? NightOrDayImageController::kNightTitle : NightOrDayImageController::kDayTitle);
    // The last argument turns the bold font off, so the hint keeps the label's own font.
    Text* hint = PanelWidgets::AddText(scene, root, "Hint", "Loading...", 30, SpriteFactory::HeaderText(night), false);
    hint->gameObject()->localPosition = Vector3(0.0f, -210.0f);

    Loadding* loading = root->AddComponent<Loadding>();
    loading->slide = AddProgressBar(scene, root, night);
    // Before the loading screen's first frame, which waits for it: the game scene's promotion
    // components take the catalogue as they are created.
    GetAppPromotion::Instance()->LoadCatalogue();
    AdsSetup::Install();  // the first scene of the app: from here on the game has its ad networks
}

}  // namespace app
