/*
 * Builds the game-over panel hidden, as a root object with a backdrop, a plate of texts and three
 * buttons, and registers it with the game driver. The panel component receives the two score texts
 * and the button group to work on. Replay goes to the driver, while Home and Continue go to the
 * panel component.
 */
#include "app/scene/GameOverPanelBuilder.h"

#include "app/scene/PanelParts.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PanelGameOver.h"
#include "platform/scene/WeakRef.h"

using namespace platform;

namespace app {

using namespace game;

namespace {
const Vector2 kPlate{600.0f, 620.0f};  // wider than the board frame (567), which it covers
const Color kBestColor = Color::FromBytes(255, 214, 102);
constexpr float kWide = 300.0f;
constexpr float kNarrow = 220.0f;
}  // namespace

GameOverPanelBuilder::Panel GameOverPanelBuilder::Build(Scene& scene, GameController& driver) {
    SceneObject* root = scene.CreateObject("GameOverPanel");
    root->SetActive(false);  // before its components: the count-up starts when the panel is shown
    PanelParts::Backdrop(scene, root);
    Panel built;
    built.plate = PanelParts::Plate(scene, root, kPlate)->gameObject();
    PanelParts::Label(scene, built.plate, "Title", "Game Over", 60, 220.0f);
    Text* score = PanelParts::Label(scene, built.plate, "Score", "Score: 0", 46, 110.0f);
    Text* best = PanelParts::Label(scene, built.plate, "HScore", "H-Score: 0", 34, 40.0f, kBestColor);

    SceneObject* buttons = scene.CreateObject("Buttons", built.plate);
    built.panel = root->AddComponent<PanelGameOver>();
    built.panel->textScore = score;
    built.panel->textHScore = best;
    built.panel->buttons = buttons;

    // The button handlers hold weak references, so a press after the driver or the panel is gone
    // does nothing.
    const WeakRef<GameController> game = &driver;
    const WeakRef<PanelGameOver> panel = built.panel;
    // The replay clears the lost game's flag before it deals: a game replayed and left is restored.
    built.replay = PanelParts::LabelledButton(scene, buttons, "Replay", Vector2(0.0f, -80.0f), kWide, [game] {
        if (GameController* g = game.get()) g->OnUpButtonReplayGameOver();
    });
    // Home and Continue share a row: centres at -125 and 125 with widths of 220 leave a gap of 30.
    built.home = PanelParts::LabelledButton(scene, buttons, "Home", Vector2(-125.0f, -200.0f), kNarrow, [panel] {
        if (PanelGameOver* p = panel.get()) p->GoHome();
    });
    built.resume = PanelParts::LabelledButton(scene, buttons, "Continue", Vector2(125.0f, -200.0f), kNarrow, [panel] {
        if (PanelGameOver* p = panel.get()) p->Continue();
    });
    // The driver gets the root, not the plate, so activating it shows the backdrop too.
    driver.GameOverPanel = root;
    return built;
}

}  // namespace app
