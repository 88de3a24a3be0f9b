/*
 * Builds the pause button and the pause panel in two steps that share one PauseController.
 * BuildButton comes first: it creates the controller, gives it to the game driver and binds the
 * corner button to it. BuildPanel then takes that controller, builds the hidden panel with its
 * continue, replay and home buttons, and stores the panel in the controller. The buttons only
 * forward presses to the controller, which holds the actual behaviour.
 */
#include "app/scene/PausePanelBuilder.h"

#include "app/art/SpriteFactory.h"
#include "app/scene/PanelParts.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PauseController.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace app {

using namespace game;

namespace {
const Vector2 kPlate{500.0f, 520.0f};
constexpr float kButtonWidth = 300.0f;
constexpr float kCornerInset = 70.0f;  // the sound switch sits as far in at the top right
}  // namespace

PausePanelBuilder::Pause PausePanelBuilder::BuildButton(Scene& scene, GameController& driver) {
    Pause built;
    // On an object of its own, apart from the panel it shows and hides.
    built.controller = scene.CreateObject("PauseController")->AddComponent<PauseController>();
    driver.PausePanel = built.controller;

    SceneObject* o = scene.CreateObject("PauseButton");
    // Positions count from the canvas centre, so on a canvas of 720 by 1280 the button sits at
    // -290, 570, in the top left corner.
    o->localPosition = Vector3(-Canvas::width() * 0.5f + kCornerInset, Canvas::height() * 0.5f - kCornerInset);
    Image* plate = o->AddComponent<Image>(SpriteFactory::Panel(int(kButtonSide), int(kButtonSide)));
    plate->size = Vector2(kButtonSide, kButtonSide);
    built.pauseButton = o->AddComponent<Button>();
    const WeakRef<PauseController> pause = built.controller;
    built.pauseButton->onClick.AddListener([pause] {
        if (PauseController* p = pause.get()) p->OnbuttonPause();
    });
    scene.CreateObject("Label", o)->AddComponent<Text>("II", 34, Color::white);
    return built;
}

PausePanelBuilder::Panel PausePanelBuilder::BuildPanel(Scene& scene, PauseController& controller) {
    Panel built;
    built.panel = scene.CreateObject("PausePanel");
    // Switched off before its children are added, so the panel starts hidden.
    built.panel->SetActive(false);
    PanelParts::Backdrop(scene, built.panel);
    built.plate = PanelParts::Plate(scene, built.panel, kPlate)->gameObject();
    PanelParts::Label(scene, built.plate, "Title", "Paused", 60, 170.0f);

    // Each of the three handlers copies this weak reference, so a press does nothing once the
    // controller is gone.
    const WeakRef<PauseController> pause = &controller;
    built.resume =
        PanelParts::LabelledButton(scene, built.plate, "Continue", Vector2(0.0f, 40.0f), kButtonWidth, [pause] {
            if (PauseController* p = pause.get()) p->OnButtonContinue();
        });
    // The buttons stand 115 apart, at 40, -75 and -190. The plate is 520 high and its lower edge
    // lies at -260, so a further button would need a taller plate.
    built.replay =
        PanelParts::LabelledButton(scene, built.plate, "Replay", Vector2(0.0f, -75.0f), kButtonWidth, [pause] {
            if (PauseController* p = pause.get()) p->OnButtonReplay();
        });
    built.home = PanelParts::LabelledButton(scene, built.plate, "Home", Vector2(0.0f, -190.0f), kButtonWidth, [pause] {
        if (PauseController* p = pause.get()) p->OnButtonHome();
    });
    // Links the finished panel to the controller; until this line, nothing here has given the
    // controller a panel.
    controller.PausePanel = built.panel;
    return built;
}

}  // namespace app
