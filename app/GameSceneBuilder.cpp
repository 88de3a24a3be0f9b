#include "app/GameSceneBuilder.h"

#include <string>

#include "app/BoardBuilder.h"
#include "app/BoardReveal.h"
#include "app/GameOverPanelBuilder.h"
#include "app/PausePanelBuilder.h"
#include "app/PlayOnOpen.h"
#include "app/ShellPanels.h"
#include "game/shell/BoundSize.h"
#include "game/shell/FixedObject.h"
#include "game/shell/SettingScreen.h"
#include "game/gameflow/GameBoard.h"  // not the engine's GameBoard.h
#include "game/gameflow/GameController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/shell/SoundController.h"
#include "app/SoundFactory.h"
#include "app/SpriteFactory.h"
#include "app/TrayBuilder.h"
#include "game/playfield/SquareController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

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
    Image* plate = AddImage(scene, "ScorePanel", nullptr, SpriteFactory::Panel(300, 90), Color::white, Vector2(300.0f, 90.0f));
    plate->gameObject()->localPosition = Vector3(0.0f, top - 140.0f);
    Text* score = scene.CreateObject("ScoreText", plate->gameObject())->AddComponent<Text>("0", 44, Color::white);
    Text* best = scene.CreateObject("BestText", nullptr)
                     ->AddComponent<Text>("0", 30, night ? Color::FromBytes(200, 206, 230) : Color::FromBytes(90, 80, 64));
    best->gameObject()->localPosition = Vector3(0.0f, top - 220.0f);
    ScoreManager* keeper = scene.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    keeper->ScoreTx = score;
    keeper->BestTx = best;
}

// The effects player, with the nine clips and the sound switch's pictures on a button at the top.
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
    sound->OnSp = SpriteFactory::Panel(72, 72);
    sound->OffSp = Sprite::RoundedRect(72, 72, 21.0f, Color::FromBytes(150, 150, 150), 4.0f, Color::FromBytes(110, 110, 110), "sound_off");
    Image* button = AddImage(scene, "SoundButton", nullptr, sound->OnSp, Color::white, Vector2(72.0f, 72.0f));
    button->gameObject()->localPosition = Vector3(Canvas::width() * 0.5f - 70.0f, Canvas::height() * 0.5f - 70.0f);
    sound->BtImSound = button;
}

// The floating "+N" of a line clear, drawn over the board and the tray; invisible until a clear.
void AddScoreText(Scene& scene, SquareController& board) {
    Text* text = scene.CreateObject("ScoreEat")->AddComponent<Text>("", 44, Color(1.0f, 1.0f, 1.0f, 0.0f));
    board.tx_ScoreEat = text;
}

// The full-screen blocker that takes the presses while a game is lost, with the pause button below it
// and the two dialogs above it; the panels shrink on a narrow canvas.
void AddPanels(Scene& scene, GameController& game) {
    const PausePanelBuilder::Pause pause = PausePanelBuilder::BuildButton(scene, game);
    Image* blocker = AddImage(scene, "pnRaycast", nullptr, Sprite(), Color::clear, Canvas::size());
    game.pnRaycast = blocker;
    const PausePanelBuilder::Panel pausePanel = PausePanelBuilder::BuildPanel(scene, *pause.controller);
    const GameOverPanelBuilder::Panel gameOver = GameOverPanelBuilder::Build(scene, game);

    SceneObject* holder = scene.CreateObject("SettingScreen");
    holder->SetActive(false);  // it sizes the panels when it wakes, so it is given them first
    SettingScreen* screen = holder->AddComponent<SettingScreen>();
    screen->PnPause = pausePanel.plate;
    screen->PnGameOver = gameOver.plate;
    holder->SetActive(true);
}

}  // namespace

float GameSceneBuilder::CellSide(Vector2 canvas, int boardSize) { return FixedObject::CellSide(canvas.x, canvas.y, boardSize); }

Vector2 GameSceneBuilder::CellCentre(int row, int column, int boardSize, float cellSide) {
    const float half = (boardSize - 1) * 0.5f;
    return Vector2((column - half) * cellSide, (half - row) * cellSide);
}

std::string GameSceneBuilder::CellKey(int row, int column) { return SquareController::CellKey(row, column); }

bool GameSceneBuilder::IsNight() { return Prefs::GetInt("FirstNightDays", 0) == 1; }

void GameSceneBuilder::Build(Scene& scene, int boardSize, bool playOnOpen) {
    const bool night = IsNight();
    // Screen fitting first: the board size and the cell side exist before anything is built.
    FixedObject* fitting = scene.CreateObject("FixedObject")->AddComponent<FixedObject>(boardSize == 8, boardSize != 8);

    AddImage(scene, "Background", nullptr, Sprite(), night ? SpriteFactory::NightBackground() : SpriteFactory::DayBackground(),
             Canvas::size());
    AddHeader(scene, night);
    AddSound(scene);

    scene.CreateObject("GameBoard")->AddComponent<GameBoard>();
    SceneObject* driver = scene.CreateObject("GameController");
    GameController* game = driver->AddComponent<GameController>();
    game->SpriteOnePiece = SpriteFactory::PieceSprites();

    SceneObject* board = scene.CreateObject("Board");
    const Color frameFill = night ? Color::FromBytes(34, 40, 66) : Color::FromBytes(190, 176, 154);
    const Color frameRim = night ? Color::FromBytes(90, 104, 150) : Color::FromBytes(150, 132, 108);
    Image* frame = AddImage(scene, "Frame", board, SpriteFactory::Frame(frameFill, frameRim), Color::white, Vector2(1.0f, 1.0f));
    frame->gameObject()->AddComponent<BoundSize>()->SizeBound = kFrameMargin;

    const BoardBuilder::Board cells = BoardBuilder::Build(scene, board);
    board->AddComponent<BoardReveal>();
    TrayBuilder::Build(scene, *driver);
    AddScoreText(scene, *cells.cells);

    game->fixO = fitting;
    AddPanels(scene, *game);
    if (playOnOpen) scene.CreateObject("PlayOnOpen")->AddComponent<PlayOnOpen>();
    ShellPanels::Build(scene, nullptr);  // last: the home panel and the dialogs lie over everything
}
