/*
 * Builds the confirmation dialog as a tree of scene objects and registers that construction as a
 * template under ConfirmPopup::path. Build makes a dimmed root, a scaled holder and a themed
 * plate, then fills the plate with texts and buttons, storing them in the ConfirmPopup's fields as
 * it goes. Title and message start empty, and the buttons get no action of their own here beyond
 * the click. The root comes back inactive.
 */
#include "app/scene/PopupBuilder.h"

#include "app/scene/PanelWidgets.h"
#include "game/common/CentredRow.h"
#include "game/messaging/ConfirmPopup.h"
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/QuitController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

const Vector2 kPlateSize(600.0f, 520.0f);
const Vector2 kButtonSize(220.0f, 92.0f);
constexpr float kButtonPitch = 260.0f;
constexpr float kTitleFromTop = 78.0f;
constexpr int kTitleFont = 40;  // a two-word title keeps clear of the close control
const Vector2 kMessageSize(500.0f, 200.0f);
constexpr float kMessageY = 16.0f;
constexpr int kMessageFont = 36;
constexpr float kButtonsFromBottom = 100.0f;
constexpr int kCloseDiameter = 76;
// Measured from the plate's top and right edges to the control's centre: with a radius of 38, the
// control ends 16 inside both edges.
constexpr float kCloseInset = 54.0f;

// The scene's theme controller; in a scene without one, a controller of the popup's own.
NightOrDayImageController& ThemeFor(SceneObject* popup) {
    if (auto* theme = FindObjectOfType<NightOrDayImageController>()) return *theme;
    return *popup->AddComponent<NightOrDayImageController>();
}

// The popup binds the buttons' actions itself when it starts; this listener only clicks.
Button* Clicking(Button* button) {
    PanelWidgets::OnClickWithSound(*button, [] {});
    return button;
}

// The name doubles as the first caption. The caption's Text is looked up in the button's "Label"
// child and handed back through the reference, so that child must exist under that name.
Button* AddAnswer(Scene& scene, SceneObject* row, const char* name, Accent accent, NightOrDayImageController& theme,
                  WeakRef<Text>& caption) {
    Button* button = Clicking(PanelWidgets::AddPillButton(scene, row, name, name, accent, kButtonSize, theme));
    caption = button->gameObject()->Find("Label")->GetComponent<Text>();
    return button;
}

void AddTexts(Scene& scene, SceneObject* plate, ConfirmPopup& popup) {
    Text* title = PanelWidgets::AddText(scene, plate, "Title", "", kTitleFont, Color::white);
    // Positions count from the plate's middle: 520 / 2 - 78 puts the title 182 above it.
    title->gameObject()->localPosition = Vector3(0.0f, kPlateSize.y * 0.5f - kTitleFromTop);
    Text* message = PanelWidgets::AddText(scene, plate, "Message", "", kMessageFont, Color::white, false);
    message->size = kMessageSize;
    message->gameObject()->localPosition = Vector3(0.0f, kMessageY);
    popup.textTitle = title;
    popup.textMessage = message;
}

void AddButtons(Scene& scene, SceneObject* plate, ConfirmPopup& popup, NightOrDayImageController& theme) {
    SceneObject* row = scene.CreateObject("Buttons", plate);
    // 100 above the lower edge, at -260 + 100 = -160. The buttons then reach up to -114, below the
    // message area's end at -84.
    row->localPosition = Vector3(0.0f, -kPlateSize.y * 0.5f + kButtonsFromBottom);
    row->AddComponent<CentredRow>()->pitch = kButtonPitch;
    // The first button goes on, green as Play; the second turns back, red as the close control.
    popup.buttonYes = AddAnswer(scene, row, "Yes", Accent::Play, theme, popup.textYes);
    popup.buttonNo = AddAnswer(scene, row, "No", Accent::Close, theme, popup.textNo);
    Button* close = Clicking(
        PanelWidgets::AddRoundButton(scene, plate, "Close", Icon::Close, Accent::Close, kCloseDiameter, theme));
    close->gameObject()->localPosition = Vector3(kPlateSize.x * 0.5f - kCloseInset, kPlateSize.y * 0.5f - kCloseInset);
    popup.buttonClose = close;
}

// While the popup shows, the back key closes it as its close control does.
void CloseOnBackKey(SceneObject* root, ConfirmPopup& popup) {
    QuitController* quit = QuitController::QuitControllerIns.get();
    // Without a quit controller the popup is left to its own buttons.
    if (quit == nullptr) return;
    // The listener is held by the quit controller, so it takes a weak handle and does nothing once
    // the popup is gone.
    WeakRef<ConfirmPopup> handle = &popup;
    quit->AddBackKeyPanel(root, [handle] {
        if (ConfirmPopup* p = handle.get()) p->OnClickClose();
    });
}

}  // namespace

void PopupBuilder::Register() { Templates::Register(ConfirmPopup::path, &PopupBuilder::Build); }

SceneObject* PopupBuilder::Build(SceneObject* parent) {
    // A parent decides the scene; without one the popup goes into the active scene.
    Scene& scene = parent != nullptr ? *parent->scene() : SceneManager::GetActiveScene();
    SceneObject* root = PanelWidgets::AddDim(scene, parent, kName)->gameObject();
    // Hidden before the component is added, so the popup does not start until the fields it binds
    // are filled in below.
    root->SetActive(false);
    ConfirmPopup& popup = *root->AddComponent<ConfirmPopup>();
    NightOrDayImageController& theme = ThemeFor(root);

    // The scale sits on a holder between the dim and the plate, so fitting the plate to the screen
    // leaves the dim at full size.
    SceneObject* fit = scene.CreateObject("Fit", root);
    const float scale = PanelWidgets::FitScale(kPlateSize);
    fit->localScale = Vector3(scale, scale, 1.0f);
    SceneObject* plate =
        PanelWidgets::AddThemed(
            scene, fit, "Plate", SpriteFactory::DialogPlate(int(kPlateSize.x), int(kPlateSize.y), false),
            SpriteFactory::DialogPlate(int(kPlateSize.x), int(kPlateSize.y), true), kPlateSize, theme)
            ->gameObject();
    popup.mainPanel = plate;
    AddTexts(scene, plate, popup);
    AddButtons(scene, plate, popup, theme);
    CloseOnBackKey(root, popup);
    return root;
}

}  // namespace app
