#include "app/scene/PromotionBuilder.h"

#include <algorithm>

#include "app/art/SpriteFactory.h"
#include "app/scene/HomePanelBuilder.h"
#include "app/scene/PanelWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr float kIconSide = 96.0f;
constexpr int kNameSize = 20;
constexpr float kFromPlateEdge = 92.0f;  // the button's centre from the lower plate's left edge
constexpr float kPlateMargin = 14.0f;  // at least between the plate's edge and the button
constexpr float kPlayGap = 10.0f;  // at least between Play and the button, or the more-apps control
constexpr int kMoreAppsDiameter = 88;
const Vector2 kPanelSize(600.0f, 760.0f);
constexpr float kPictureSide = 500.0f;
constexpr float kIngameSide = 80.0f;
constexpr float kIngameInset = 70.0f;  // as the pause button in the opposite corner

// The picture, hidden until it has loaded, with its name below: the clickable part of a promotion.
RawImage* AddPicture(Scene& scene, SceneObject* parent, float side, AppPromotionController& controller) {
    SceneObject* clickable = scene.CreateObject("Button", parent);
    RawImage* picture = clickable->AddComponent<RawImage>();
    picture->size = Vector2(side, side);
    Button* button = clickable->AddComponent<Button>();
    button->targetGraphic = picture;
    clickable->SetActive(false);
    controller.button = clickable;
    controller.icon = picture;
    return picture;
}

Text* AddName(Scene& scene, SceneObject* parent, int fontSize, Color color, float y) {
    Text* name = PanelWidgets::AddText(scene, parent, "Name", "", fontSize, color, false);
    name->gameObject()->localPosition = Vector3(0.0f, y);
    name->raycastTarget = false;
    return name;
}

PanelPromotion* BuildPanel(Scene& scene, const ShellPanels::Built& shell) {
    const PanelWidgets::Dialog dialog = PanelWidgets::AddDialog(scene, nullptr, PromotionBuilder::kPanelName,
                                                                kPanelSize, "More games", Icon::Games, *shell.theme);
    PanelPromotion* panel = dialog.root->AddComponent<PanelPromotion>();
    const float pictureY = -20.0f;
    RawImage* picture = AddPicture(scene, dialog.plate, kPictureSide, *panel);
    picture->gameObject()->localPosition = Vector3(0.0f, pictureY);
    panel->textName = AddName(scene, dialog.plate, 34, Color::white, pictureY - kPictureSide * 0.5f - 40.0f);
    WeakRef<PanelPromotion> target = panel;
    picture->GetComponent<Button>()->onClick.AddListener([target] {
        if (PanelPromotion* p = target.get()) p->OnClick();
    });
    return panel;
}

// Where the home button goes on a lower plate of `plateWidth`: its centre's distance from the plate's
// middle, and how much it shrinks where the room beside Play is narrower than the icon.
struct HomeButtonPlace {
    float distance = 0.0f;
    float fit = 1.0f;
};

HomeButtonPlace PlaceBesidePlay(float plateWidth, float playWidth) {
    const float room = plateWidth * 0.5f - playWidth * 0.5f - kPlayGap - kPlateMargin;
    HomeButtonPlace place;
    place.fit = std::min(1.0f, room / kIconSide);
    place.distance =
        std::max(plateWidth * 0.5f - kFromPlateEdge, playWidth * 0.5f + kPlayGap + kIconSide * place.fit * 0.5f);
    return place;
}

// The round control that opens the panel, on the other side of Play, at the app's height, with its
// caption lined up with the app's name. It hangs from the app's clickable part, so it shows only when
// that does (the icon loaded and ShowCross 1).
void AddMoreApps(Scene& scene, const ShellPanels::Built& shell, RawImage& icon, float fromIcon, PanelPromotion& panel) {
    Button* more = PanelWidgets::AddRoundButton(scene, icon.gameObject(), PromotionBuilder::kMoreAppsName, Icon::Games,
                                                SpriteFactory::Accent::Link, kMoreAppsDiameter, *shell.theme);
    more->gameObject()->localPosition = Vector3(fromIcon, 0.0f);
    AddName(scene, more->gameObject(), kNameSize, HomePanelBuilder::kPlateText, -kIconSide * 0.5f - 16.0f)->text =
        "More apps";
    const PanelWidgets::Dialog dialog{panel.gameObject(), panel.gameObject()->Find("Fit/Plate")};
    PanelWidgets::OnClickWithSound(*more, [dialog] { PanelWidgets::Open(dialog); });
}

// On the home panel's lower plate: the app left of Play, pressed it opens the app's link; the
// more-apps control right of Play opens the panel.
AppPromotionController* BuildHomeButton(Scene& scene, const ShellPanels::Built& shell, PanelPromotion& panel,
                                        LoadAppController*& reveal) {
    SceneObject* plate = ShellPanels::FindNamed(scene, "PnButtonHome");
    SceneObject* play = shell.home->btPlay.get();
    if (plate == nullptr || play == nullptr) return nullptr;
    const HomeButtonPlace place =
        PlaceBesidePlay(plate->GetComponent<Image>()->size.x, play->GetComponent<Image>()->size.x);
    SceneObject* holder = scene.CreateObject(PromotionBuilder::kButtonName, plate);
    holder->localPosition = Vector3(-place.distance, play->localPosition.y + 12.0f);
    holder->localScale = Vector3(place.fit, place.fit, 1.0f);
    AppPromotionController* button = holder->AddComponent<AppPromotionController>();
    RawImage* icon = AddPicture(scene, holder, kIconSide, *button);
    button->textName =
        AddName(scene, icon->gameObject(), kNameSize, HomePanelBuilder::kPlateText, -kIconSide * 0.5f - 16.0f);
    WeakRef<AppPromotionController> target = button;
    PanelWidgets::OnClickWithSound(*icon->GetComponent<Button>(), [target] {
        if (AppPromotionController* c = target.get()) c->OnClick();
    });
    AddMoreApps(scene, shell, *icon, 2.0f * place.distance / place.fit, panel);
    holder->SetActive(false);

    reveal = shell.home->gameObject()->AddComponent<LoadAppController>();
    reveal->timeToShowAppPromotion = PromotionBuilder::kShowButtonAfter;
    reveal->app = holder;
    return button;
}

AppPromotionController* BuildIngame(Scene& scene) {
    SceneObject* holder = scene.CreateObject(PromotionBuilder::kIngameName);
    holder->localPosition = Vector3(Canvas::width() * 0.5f - kIngameInset, Canvas::height() * 0.5f - kIngameInset);
    AppPromotionController* ingame = holder->AddComponent<AppPromotionController>();
    RawImage* icon = AddPicture(scene, holder, kIngameSide, *ingame);
    WeakRef<AppPromotionController> target = ingame;
    icon->GetComponent<Button>()->onClick.AddListener([target] {
        if (AppPromotionController* c = target.get()) c->OnClick();
    });
    holder->SetActive(false);
    return ingame;
}

}  // namespace

PromotionBuilder::Built PromotionBuilder::Build(Scene& scene, const ShellPanels::Built& shell) {
    Built built;
    built.ingame = BuildIngame(scene);
    built.panel = BuildPanel(scene, shell);
    built.button = BuildHomeButton(scene, shell, *built.panel, built.reveal);
    shell.home->AppPromoteIngame = built.ingame->gameObject();
    WeakRef<PanelPromotion> panel = built.panel;
    shell.quit->AddBackKeyPanel(built.panel->gameObject(), [panel] {
        if (PanelPromotion* p = panel.get()) p->Close();
    });
    return built;
}

}  // namespace app
