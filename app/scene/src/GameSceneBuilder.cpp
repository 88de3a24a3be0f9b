#include "app/scene/GameSceneBuilder.h"

#include <string>

#include "app/art/SoundFactory.h"
#include "app/art/SpriteFactory.h"
#include "app/scene/BoardBuilder.h"
#include "app/scene/GameOverPanelBuilder.h"
#include "app/scene/GameScreenLayout.h"
#include "app/scene/ItemBarBuilder.h"
#include "app/scene/PausePanelBuilder.h"
#include "app/scene/PopupBuilder.h"
#include "app/scene/PromotionBuilder.h"
#include "app/scene/ShellPanels.h"
#include "app/scene/TrayBuilder.h"
#include "game/common/SavedGameKeys.h"
#include "game/gameflow/GameBoard.h"  // not the engine's GameBoard.h
#include "game/gameflow/GameController.h"
#include "game/gameflow/PanelGameOver.h"
#include "game/gameflow/PauseController.h"
#include "game/gameflow/RestoredGameNote.h"
#include "game/gameflow/ScoreManager.h"
#include "game/messaging/BasePopup.h"
#include "game/playfield/BoardReveal.h"
#include "game/playfield/SquareController.h"
#include "game/shell/BoundSize.h"
#include "game/shell/FixedObject.h"
#include "game/shell/KeyboardControls.h"
#include "game/shell/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

const Color kTrophyGold = Color::FromBytes(226, 168, 40);
// The header keeps close to the top, leaving the room under it to a board the item bar lifts.
constexpr float kScoreFromTop = 105.0f;
constexpr float kBestFromTop = 180.0f;

Image* AddImage(Scene& scene, const std::string& name, SceneObject* parent, Sprite sprite, Color color, Vector2 size) {
    SceneObject* o = scene.CreateObject(name, parent);
    Image* image = o->AddComponent<Image>(std::move(sprite), color);
    image->size = size;
    image->raycastTarget = false;
    return image;
}

// The score plate and the best score; the score keeper fills them. It also runs the first-start
// set-up that empties the saved board, so it comes before the board in the scene.
void AddHeader(Scene& scene, bool night) {
    const float top = Canvas::height() * 0.5f;
    Image* plate =
        AddImage(scene, "ScorePanel", nullptr, SpriteFactory::Panel(300, 90), Color::white, Vector2(300.0f, 90.0f));
    plate->gameObject()->localPosition = Vector3(0.0f, top - kScoreFromTop);
    Text* score = scene.CreateObject("ScoreText", plate->gameObject())->AddComponent<Text>("0", 44, Color::white);
    // The best score follows a trophy, so that it does not read as a second score.
    Image* trophy = AddImage(scene, "BestIcon", nullptr, SpriteFactory::Glyph(Icon::Trophy, 34, kTrophyGold),
                             Color::white, Vector2(34.0f, 34.0f));
    trophy->gameObject()->localPosition = Vector3(-34.0f, top - kBestFromTop);
    Text* best = scene.CreateObject("BestText", nullptr)->AddComponent<Text>("0", 30, SpriteFactory::HeaderText(night));
    best->alignment = TextAnchor::MiddleLeft;
    best->gameObject()->localPosition = Vector3(-8.0f, top - kBestFromTop);
    ScoreManager* keeper = scene.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    keeper->ScoreTx = score;
    keeper->BestTx = best;
}

// The effects player with its nine clips; the shell gives it its switch.
void AddSound(Scene& scene) {
    SceneObject* o = scene.CreateObject("SoundController");
    o->AddComponent<AudioSource>();
    SoundController* sound = o->AddComponent<SoundController>();
    sound->ClickSound = SoundFactory::Make("ClickSound");
    sound->GameOverSound = SoundFactory::Make("GameOverSound");
    sound->ItemSound = SoundFactory::Make("ItemSound");
    sound->BoomSound = SoundFactory::Make("BoomSound");
    sound->ComboLineSound = SoundFactory::Make("ComboLineSound");
    sound->SetBlockSound = SoundFactory::Make("SetBlockSound");
    sound->PutSound = SoundFactory::Make("PutSound");
    sound->PiecesSound = SoundFactory::Make("PiecesSound");
    sound->eatSound = SoundFactory::Make("eatSound");
}

// The floating "+N" of a line clear, drawn over the board and the tray; invisible until a clear.
void AddScoreText(Scene& scene, SquareController& board) {
    Text* text = scene.CreateObject("ScoreEat")->AddComponent<Text>("", 44, Color(1.0f, 1.0f, 1.0f, 0.0f));
    board.tx_ScoreEat = text;
}

struct Panels {
    PauseController* pause = nullptr;
    PanelGameOver* gameOver = nullptr;
};

// The full-screen blocker that takes the presses while a game is lost, with the pause button below it
// and the two panels above it; their plates carry the names by which the shell's screen fitting finds
// them to shrink them on a narrow canvas.
Panels AddPanels(Scene& scene, GameController& game) {
    const PausePanelBuilder::Pause pause = PausePanelBuilder::BuildButton(scene, game);
    Image* blocker = AddImage(scene, "pnRaycast", nullptr, Sprite(), Color::clear, Canvas::size());
    game.pnRaycast = blocker;
    const PausePanelBuilder::Panel pausePanel = PausePanelBuilder::BuildPanel(scene, *pause.controller);
    const GameOverPanelBuilder::Panel gameOver = GameOverPanelBuilder::Build(scene, game);
    pausePanel.plate->name = ShellPanels::kPauseName;
    gameOver.plate->name = ShellPanels::kGameOverName;
    // Over the board, wherever the layout has put it.
    for (SceneObject* plate : {pausePanel.plate, gameOver.plate})
        plate->localPosition.y = GameScreenLayout::BoardLift();
    return {pause.controller, gameOver.panel};
}

// The keys go to the topmost panel that shows, so the panels are named from the top down: the quit
// question, a popup, the dialogs, the game's panels, home. Without one, they play
// the board, and the back key puts a carried piece back before it asks anything.
void AddKeyboard(Scene& scene, GameController& game, const Panels& panels, const ShellPanels::Built& shell,
                 const PromotionBuilder::Built& promotion) {
    KeyboardControls* keys = scene.CreateObject("KeyboardControls")->AddComponent<KeyboardControls>();
    WeakRef<QuitController> quit = shell.quit;
    keys->AddPanel(
        [quit] {
            const QuitController* q = quit.get();
            return q != nullptr && q->Asking() ? q->ExitPanel.get() : nullptr;
        },
        [quit] {
            const QuitController* q = quit.get();
            return q != nullptr ? q->NoButton.get() : nullptr;
        });
    keys->AddPanel([] {
        BasePopup* popup = BasePopup::CurrentPopup();
        SceneObject* o = popup != nullptr ? popup->gameObject() : nullptr;
        return o != nullptr && o->activeInHierarchy() ? o : nullptr;
    });
    keys->AddPanel(promotion.panel->gameObject());
    keys->AddPanel(shell.settingsPanel);
    keys->AddPanel(shell.rankingPanel);
    keys->AddPanel(panels.pause->PausePanel.get());
    keys->AddPanel(game.GameOverPanel.get());
    keys->AddPanel(shell.home->gameObject());
    WeakRef<KeyboardControls> handle = keys;
    shell.quit->AddBackKeyAction([handle] {
        KeyboardControls* k = handle.get();
        return k != nullptr && k->PutBack();
    });
}

}  // namespace

float GameSceneBuilder::CellSide(Vector2 canvas, int boardSize) {
    return FixedObject::CellSide(canvas.x, canvas.y, boardSize);
}

Vector2 GameSceneBuilder::CellCentre(int row, int column, int boardSize, float cellSide) {
    const float half = static_cast<float>(boardSize - 1) * 0.5f;
    return Vector2((static_cast<float>(column) - half) * cellSide,
                   (half - static_cast<float>(row)) * cellSide + GameScreenLayout::BoardLift(boardSize, cellSide));
}

void GameSceneBuilder::Build(Scene& scene, int boardSize) {
    const bool night = IsNightTheme();
    // Screen fitting first: the board size and the cell side exist before anything is built.
    FixedObject* fitting = scene.CreateObject("FixedObject")->AddComponent<FixedObject>(boardSize == 8, boardSize != 8);

    AddImage(scene, "Background", nullptr, Sprite(),
             night ? SpriteFactory::NightBackground() : SpriteFactory::DayBackground(), Canvas::size());
    AddHeader(scene, night);
    AddSound(scene);

    scene.CreateObject("GameBoard")->AddComponent<GameBoard>();
    SceneObject* driver = scene.CreateObject("GameController");
    GameController* game = driver->AddComponent<GameController>();
    game->SpriteOnePiece = SpriteFactory::PieceSprites();

    SceneObject* board = scene.CreateObject("Board");
    board->localPosition = Vector3(0.0f, GameScreenLayout::BoardLift());
    Image* frame = AddImage(scene, "Frame", board, SpriteFactory::BoardFrame(night), Color::white, Vector2(1.0f, 1.0f));
    frame->gameObject()->AddComponent<BoundSize>()->SizeBound = kFrameMargin;

    const BoardBuilder::Board cells = BoardBuilder::Build(scene, board);
    board->AddComponent<BoardReveal>();
    board->AddComponent<RestoredGameNote>();
    TrayBuilder::Build(scene, *driver);
    const ItemBarBuilder::Bar items = ItemBarBuilder::Build(scene, *game);
    AddScoreText(scene, *cells.cells);

    game->fixO = fitting;
    const Panels panels = AddPanels(scene, *game);
    // Last: the home panel and the dialogs lie over everything. Home on either panel brings it back.
    const ShellPanels::Built shell = ShellPanels::Build(scene, nullptr);
    panels.pause->HomePanel = shell.home->gameObject();
    panels.gameOver->homeController = shell.home;
    ItemBarBuilder::FollowTheme(items, *shell.theme);
    const PromotionBuilder::Built promotion = PromotionBuilder::Build(scene, shell);
    PopupBuilder::Register();
    AddKeyboard(scene, *game, panels, shell, promotion);  // made on first use, over the whole scene
}

}  // namespace app
