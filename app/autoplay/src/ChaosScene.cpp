/*
 * Answers questions about the live scene: which buttons exist, which one a point hits, which
 * panels are up, where a piece may go. Panels that belong to one scene are searched for once and
 * kept as weak references by FindPanels, which Home and ModalPanels read. Panels reached through a
 * controller's static instance, the popup and the ad are looked up afresh on each call. Whether a
 * panel counts as shown is decided at the moment of asking, never cached.
 */
#include "app/autoplay/ChaosScene.h"

#include <cmath>

#include "app/scene/ShellPanels.h"
#include "desktop/ads/AdOverlay.h"
#include "engine/PatternManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PauseController.h"
#include "game/messaging/BasePopup.h"
#include "game/playfield/PieceController.h"
#include "game/promotion/PanelPromotion.h"
#include "game/shell/HomeController.h"
#include "game/shell/QuitController.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app::ChaosScene {

using namespace game;

bool Shows(const SceneObject* o) { return o != nullptr && o->activeInHierarchy(); }

// Climbs from the object to its root, putting each parent's name in front: "Yes" under "Panel"
// under "Canvas" gives "Canvas/Panel/Yes". Null gives an empty path.
std::string PathOf(const SceneObject* o) {
    std::string path;
    for (; o != nullptr; o = o->parent()) path = o->name + (path.empty() ? "" : "/") + path;
    return path;
}

namespace {

// The climb starts at the object itself, so an object counts as under itself.
bool Under(const SceneObject* o, const SceneObject* ancestor) {
    for (; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// Leaves out the button named "Yes" below the quit controller's ExitPanel, so a caller choosing
// from this list never gets it. A "Yes" elsewhere stays, and without a quit controller nothing is
// removed. ButtonAt makes no such exception.
std::vector<Button*> Controls() {
    std::vector<Button*> controls = FindObjectsOfType<Button>();
    const QuitController* quit = QuitController::QuitControllerIns.get();
    const SceneObject* question = quit != nullptr ? quit->ExitPanel.get() : nullptr;
    std::erase_if(controls, [question](const Button* button) {
        return question != nullptr && button->gameObject()->name == "Yes" && Under(button->gameObject(), question);
    });
    return controls;
}

Button* ButtonAt(Vector2 at) {
    const Graphic* graphic = EventSystem::Raycast(at);
    // The graphic hit may be a child of the button, such as its label, so the nearest Button on
    // the way up is the answer.
    for (SceneObject* o = graphic != nullptr ? graphic->gameObject() : nullptr; o != nullptr; o = o->parent())
        if (Button* button = o->GetComponent<Button>()) return button;
    return nullptr;
}

SceneObject* AdShown() {
    SceneObject* shown = SceneManager::DontDestroyOnLoadScene().Find(desktop::AdOverlay::kObjectName);
    return Shows(shown) ? shown : nullptr;
}

namespace {

// The panels found once per scene: a search of the whole tree every frame would cost more than the game.
struct Found {
    // Kept only to compare addresses; it is never dereferenced, so it may outlive its scene.
    const Scene* scene = nullptr;
    int buildIndex = -1;
    WeakRef<HomeController> home;
    WeakRef<PanelPromotion> promotion;
    WeakRef<SceneObject> settings, ranking;
};

const Found& FindPanels() {
    static Found found;
    const Scene& scene = SceneManager::GetActiveScene();
    // A later scene could sit at the same address, so the build index has to match as well.
    if (found.scene == &scene && found.buildIndex == scene.buildIndex()) return found;
    found = Found{};
    found.scene = &scene;
    found.buildIndex = scene.buildIndex();
    // The search is not repeated within a scene, so it has to include panels that are still
    // inactive; Shows tests them later.
    found.home = FindObjectOfType<HomeController>(true);
    found.promotion = FindObjectOfType<PanelPromotion>(true);
    found.settings = ShellPanels::FindNamed(scene, "SettingsPanel");
    found.ranking = ShellPanels::FindNamed(scene, "RankingPanel");
    return found;
}

}  // namespace

HomeController* Home() { return FindPanels().home.get(); }

// Several panels can be up at once. They come in the order of the calls below, which says nothing
// about which one is drawn on top.
std::vector<Panel> ModalPanels() {
    std::vector<Panel> panels;
    const auto add = [&panels](const char* name, SceneObject* o) {
        if (Shows(o)) panels.push_back({name, o});
    };
    const Found& found = FindPanels();
    if (const HomeController* home = found.home.get()) add("home", home->gameObject());
    if (const GameController* game = GameController::GameControllerIns.get()) {
        add("game over", game->GameOverPanel.get());
        // The game's PausePanel is a controller; the object that appears is that controller's own
        // PausePanel.
        if (const PauseController* pause = game->PausePanel.get()) add("pause", pause->PausePanel.get());
    }
    add("settings", found.settings.get());
    add("ranking", found.ranking.get());
    if (const PanelPromotion* promotion = found.promotion.get()) add("promotion", promotion->gameObject());
    if (const QuitController* quit = QuitController::QuitControllerIns.get()) add("quit", quit->ExitPanel.get());
    if (const BasePopup* popup = BasePopup::CurrentPopup()) add("popup", popup->gameObject());
    add("ad", AdShown());
    return panels;
}

// Null means either that the panel is not shown or that no panel has this name.
SceneObject* PanelNamed(std::string_view name) {
    for (const Panel& panel : ModalPanels())
        if (name == panel.name) return panel.object;
    return nullptr;
}

SceneObject* QuitPanel() {
    const QuitController* quit = QuitController::QuitControllerIns.get();
    return quit != nullptr ? quit->ExitPanel.get() : nullptr;
}

SceneObject* QuitQuestion() {
    SceneObject* panel = QuitPanel();
    // An active panel still scaled to 0.4 is not yet the question, though ModalPanels already
    // lists it as "quit".
    return Shows(panel) && panel->localScale.x > 0.5f ? panel : nullptr;
}

// Both position and scale must be back at their tray values, so a piece that is dragged or still
// returning does not pass.
bool AtRest(const PieceController& piece) {
    const SceneObject* o = piece.gameObject();
    return o->activeInHierarchy() && Vector3::Distance(o->position(), piece.PositionStartPiece) < 1.0f &&
           std::abs(o->localScale.x - PieceController::sizeScalePiecese) < 1e-3f;
}

bool Fits(const GameController& game, char16_t piece, GameBrixoCore::Position at) {
    const GameBrixoCore::GameBoard& board = game.BackEnd->gameBoardManager.GetGameBoard();
    const GameBrixoCore::Pattern& pattern = GameBrixoCore::PatternManager::GetPattern(piece);
    // The bounds come first, so Free is asked only about patterns wholly on the board. With size
    // 10 and a pattern 3 wide and 1 high, column goes up to 7 and row up to 9.
    return at.row >= 0 && at.column >= 0 && at.row <= board.size - pattern.y && at.column <= board.size - pattern.x &&
           board.Free(pattern, at.row, at.column);
}

std::vector<GameBrixoCore::Position> Places(const GameController& game, char16_t piece) {
    std::vector<GameBrixoCore::Position> places;
    const int side = game.BackEnd->gameBoardManager.GetGameBoard().size;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if (Fits(game, piece, GameBrixoCore::Position(row, column)))
                places.push_back(GameBrixoCore::Position(row, column));
    return places;
}

// Hidden or missing pieces are skipped and one placeable piece is enough to go on. With no piece
// shown the answer is false: an empty tray is not a loss.
bool Lost(const GameController& game) {
    bool shown = false;
    for (const WeakRef<PieceController>& slot : game.ListPiece) {
        const PieceController* piece = slot.get();
        if (piece == nullptr || !piece->gameObject()->activeSelf()) continue;
        shown = true;
        if (game.BackEnd->gameBoardManager.CanPut(piece->numberBlock)) return false;
    }
    return shown;
}

// Depth first, with an exact match on the label. A button is tested against all texts below it
// before its children are searched, so an outer button wins over one nested inside it.
Button* ButtonLabelled(SceneObject* from, std::string_view label) {
    if (from == nullptr) return nullptr;
    if (Button* button = from->GetComponent<Button>())
        for (const Text* text : from->GetComponentsInChildren<Text>(true))
            if (text->text == label) return button;
    for (int i = 0; i < from->childCount(); ++i)
        if (Button* found = ButtonLabelled(from->GetChild(i), label)) return found;
    return nullptr;
}

}  // namespace app::ChaosScene
