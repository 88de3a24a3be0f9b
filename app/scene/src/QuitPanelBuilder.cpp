/*
 * Builds the question shown before leaving the game, together with the QuitController that runs
 * it. A full-screen backdrop holds a scaled holder, which holds the themed panel with its question
 * and two answers. The controller receives the panel, the backdrop and the No button, and the
 * answers call back into it through weak handles.
 */
#include "app/scene/QuitPanelBuilder.h"

#include "app/scene/PanelWidgets.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

const Vector2 kPanelSize(560.0f, 340.0f);
const Vector2 kAnswerSize(200.0f, 92.0f);
constexpr float kAnswerX = 124.0f;
constexpr float kAnswerY = -70.0f;

}  // namespace

QuitController* QuitPanelBuilder::Build(Scene& scene, SceneObject* parent, NightOrDayImageController& theme) {
    Image* backdrop = PanelWidgets::AddImage(scene, parent, "ExitBackdrop", Sprite(), Canvas::size());
    // Fully transparent at first, yet a raycast target, so while it is active it takes the presses
    // meant for what lies behind it.
    backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    backdrop->raycastTarget = true;
    SceneObject* fit = scene.CreateObject("Fit", backdrop->gameObject());
    const float scale = PanelWidgets::FitScale(kPanelSize);
    fit->localScale = Vector3(scale, scale, 1.0f);
    Image* panel = PanelWidgets::AddThemed(
        scene, fit, "ExitPanel", SpriteFactory::DialogPlate(int(kPanelSize.x), int(kPanelSize.y), false),
        SpriteFactory::DialogPlate(int(kPanelSize.x), int(kPanelSize.y), true), kPanelSize, theme);
    // The panel starts collapsed to nothing in x and y.
    panel->gameObject()->localScale = Vector3(0.0f, 0.0f, 1.0f);
    Text* question = PanelWidgets::AddText(scene, panel->gameObject(), "Question", kQuestion, 46, Color::white);
    question->gameObject()->localPosition = Vector3(0.0f, 64.0f);

    // The controller gets an object of its own beside the backdrop: were it below it, hiding the
    // backdrop at the end would switch it off too.
    QuitController* quit = scene.CreateObject("QuitController", parent)->AddComponent<QuitController>();
    quit->ExitPanel = panel->gameObject();
    quit->ExitPanelColor = backdrop;
    WeakRef<QuitController> handle = quit;
    Button* yes =
        PanelWidgets::AddPillButton(scene, panel->gameObject(), "Yes", "Yes", Accent::Yes, kAnswerSize, theme);
    // Centres at -124 and 124 with a width of 200 leave 48 between the answers.
    yes->gameObject()->localPosition = Vector3(-kAnswerX, kAnswerY);
    PanelWidgets::OnClickWithSound(*yes, [handle] {
        if (QuitController* q = handle.get()) q->OnButtonYesQuit();
    });
    Button* no = PanelWidgets::AddPillButton(scene, panel->gameObject(), "No", "No", Accent::No, kAnswerSize, theme);
    no->gameObject()->localPosition = Vector3(kAnswerX, kAnswerY);
    quit->NoButton = no->gameObject();
    PanelWidgets::OnClickWithSound(*no, [handle] {
        if (QuitController* q = handle.get()) q->OnButtonNoQuit();
    });
    backdrop->gameObject()->SetActive(false);
    return quit;
}

}  // namespace app
