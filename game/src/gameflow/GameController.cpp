#include "game/gameflow/GameController.h"

#include <climits>
#include <optional>
#include <string>

#include "engine/DataMatrix.h"
#include "game/ads/AdsManager.h"
#include "game/common/SavedGameKeys.h"
#include "game/config/Context.h"
#include "game/config/DataManager.h"
#include "game/gameflow/GameBoard.h"  // the saved mirror, not the engine's board
#include "game/gameflow/ItemController.h"
#include "game/gameflow/PauseController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/messaging/MessageManager.h"
#include "game/messaging/NotificationController.h"
#include "game/messaging/notify/NotificationSdk.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/PieceManager.h"
#include "game/playfield/SquareController.h"
#include "game/shell/FixedObject.h"
#include "game/shell/QuitController.h"
#include "game/shell/RankingController.h"
#include "game/shell/SoundController.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectSize.h"

using namespace platform;

namespace game {

namespace {

constexpr int kSlots = 3;
constexpr int kTargetFrameRate = 300;
constexpr const char* kGameOver = "GameOver";

std::string PieceText(char16_t c) { return std::string(1, static_cast<char>(c)); }
bool IsPiece(char16_t c) { return DataMatrix::PiecesesDic.contains(c); }

bool HoldsInt(const std::string& key) {
    return Prefs::GetInt(key, INT32_MIN) != INT32_MIN || Prefs::GetInt(key, INT32_MAX) != INT32_MAX;
}

// A first start has never written the flag. A flag stored with another type was written by something,
// so it is not a first start: the saved game stays.
bool FirstStart() {
    const std::string key = "firstTimePlay";
    if (!Prefs::HasKey(key)) return true;
    return HoldsInt(key) && Prefs::GetInt(key, 0) == 0;
}

SquareController* Board() { return SquareController::SquareControllerIns.get(); }
ScoreManager* Score() { return ScoreManager::ScoreManagerIns.get(); }
SoundController* Sound() { return SoundController::SoundControlerIns.get(); }
PieceManager* Pool() { return PieceManager::PiceManagerIns.get(); }

void ResetItems() {
    if (ItemController* items = ItemController::ItemControllerIns.get()) items->ResetItem();
}

void ShowPiece(PieceController* piece) {
    const float s = PieceController::sizeScalePiecese;
    piece->gameObject()->SetActive(true);
    piece->gameObject()->localScale = Vector3(s, s, s);
}

}  // namespace

// Everything but the engine: a copy creates its own when it starts.
GameController::GameController(const GameController& other)
    : Component(other),
      ListPiece(other.ListPiece),
      SpriteOnePiece(other.SpriteOnePiece),
      spSquare(other.spSquare),
      itemController(other.itemController),
      Replay(other.Replay),
      fixO(other.fixO),
      sim(other.sim),
      vt2PosTextEat(other.vt2PosTextEat),
      GameOverPanel(other.GameOverPanel),
      pnRaycast(other.pnRaycast),
      PausePanel(other.PausePanel) {}

// ---- creation and start ----

// Created: the saved mirror of the board is converted once per installation, then loaded.
void GameController::Awake() {
    Application::targetFrameRate = kTargetFrameRate;
    GameBoard::ConvertWhenDue();
    GameBoard::Instance()->LoadBoard();
}

// Runs after the score keeper's start (its first-run defaults are the cells read here) and before the
// board of cells' (which takes its colours from this driver's sprites).
void GameController::Start() {
    ScheduleReminders();
    Replay = DealMode::kRestorePending;
    if (!GameControllerIns) GameControllerIns = this;
    BackEnd = std::make_unique<Backend>(SquareController::MaxSquare);
    if (pieceSeed) BackEnd->gameBoardManager.SetPatternGenerate(GameBrixoCore::PatternGenerate(*pieceSeed));
    BackEnd->logLine = [](const std::string& line) { Log::Info(line); };
    SetStartPossOfPieces();
    CheckBoarBackend();
    FirsttimePlay();
    StartRoutine(IEStartGame());
}

// The reminders always cover the next 24 hours from the latest start: the ones of the start before are
// cancelled first. One every TimeNoti hours (24 / TimeNoti of them); none for a TimeNoti of 0, below 0
// or above 24. TimeNoti is read again at every step, as the store is never cached.
void GameController::ScheduleReminders() {
    notify::NotificationSdk::Instance().CancelAllNotifications();
    if (DataManager::TimeNoti() == 24) {
        NotificationController::SendMessage(Random::Range(0, MessageManager::kCount), 24);
        return;
    }
    for (int32_t i = 1; DataManager::TimeNoti() > 0 && i <= 24 / DataManager::TimeNoti(); ++i)
        NotificationController::SendMessage(Random::Range(0, MessageManager::kCount), DataManager::TimeNoti() * i);
}

void GameController::SetStartPossOfPieces() {
    PieceController* first = ListPiece[0].get();
    if (first == nullptr) return;
    const float canvasWidth = fixO ? fixO->CanvasGame.x : Canvas::width();
    const float x = -0.85f * 0.5f * canvasWidth + 0.25f * RectSize::Of(*first->gameObject()).x;
    first->SetPositionFirst(x);
    if (PieceController* last = ListPiece[2].get()) last->SetPositionFirst(-x);
}

bool GameController::SavedCellFilled(int r, int c) const {
    const std::optional<int32_t> value = SquareController::SavedCell(r, c);
    return value && *value >= 0 && static_cast<size_t>(*value) < SpriteOnePiece.size();
}

// The engine board from the same cell keys the board of cells shows, by the same rule, so that no cell
// looks empty and blocks, or looks filled and takes a piece.
void GameController::CheckBoarBackend() {
    GameBrixoCore::GameBoardManager& engine = BackEnd->gameBoardManager;
    for (int r = 0; r < SquareController::MaxSquare; ++r) {
        for (int c = 0; c < SquareController::MaxSquare; ++c) {
            if (SavedCellFilled(r, c))
                engine.SetPosition(r, c);
            else
                engine.SetFreePosition(r, c);
        }
    }
    // Filling cells counted points: the score is the saved one.
    const ScoreManager* score = Score();
    engine.SetScore(score != nullptr ? score->GetNowScore() : Prefs::GetInt(ScoreManager::NOWSCORE, 0));
}

void GameController::FirsttimePlay() {
    if (!FirstStart()) return;
    Prefs::SetInt("firstTimePlay", 1);
    Prefs::SetInt(kGameOver, 0);
    for (int slot = 0; slot < kSlots; ++slot) Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, slot), "-1");
    GameCtr(DealMode::kFirstDeal);
}

// Ads start 3 s of game time after the start-up sequence and the frame that follows it.
Routine GameController::IEStartGame() {
    if (!Context::isInit) Context::Init();
    co_await EndOfFrame{};
    co_await WaitForSeconds{3.0f};
    AdsManager::Instance()->LoadAd();
}

// ---- Play ----

void GameController::StartPlayGame() {
    if (ItemController* items = itemController.get()) items->gameObject()->SetActive(DataManager::ShowItem() == 1);
    Log::Info(std::to_string(DataManager::ShowItem()));
    Log::Info("Log event scene main");
    // A game being lost behind the home panel (its last deal landed after the pause's Home) is its
    // panel's to end: Play only uncovers it.
    if (lostGame_ == LostGame::kSequence || lostGame_ == LostGame::kChoosing) return;
    if (Prefs::GetInt(kGameOver, 0) == 1) {
        NewGameAtPlay();
    } else if (Replay == DealMode::kRestorePending) {
        RestoreTray();
    }
}

// The last game was lost (and the app perhaps closed on the game-over panel): a new one is dealt.
void GameController::NewGameAtPlay() {
    Prefs::SetInt(kGameOver, 0);
    RankingController::ForgetGame();  // the lost game keeps its entry; this one's loss is another
    ClearSavedBoard();
    for (int slot = 0; slot < kSlots; ++slot) {
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, slot), 1);
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, slot), -1);
    }
    if (SquareController* board = Board()) board->ReplayColor();
    ClearEngineBoard();
    if (ScoreManager* score = Score()) score->UpdateScore(BackEnd->GetScore());
    Prefs::SetInt(ScoreManager::NOWSCORE, 0);
    GameCtr(DealMode::kFirstDeal);
    ResetItems();
}

void GameController::RestoreTray() {
    InitListPiece(SavedPieces());
    BackEnd->Complete3pieces.store(false, std::memory_order_relaxed);
    CheckGameOver();
}

// Every slot without a usable shape takes its piece from one fresh set, drawn at most once: separate
// draws, each from its own clock-seeded source, would all fall in the same millisecond and give the
// same piece to every such slot.
GameController::PieceChars GameController::SavedPieces() const {
    PieceChars chars{};
    std::optional<PieceChars> fresh;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string key = SlotKey(SavedGameKeys::kPieceShape, slot);
        const std::string saved = Prefs::GetString(key, "");
        if (!saved.empty() && IsPiece(static_cast<unsigned char>(saved[0]))) {
            chars[size_t(slot)] = static_cast<unsigned char>(saved[0]);
            continue;
        }
        if (!fresh) fresh = BackEnd->gameBoardManager.GetPatternGenerate().GenerateRandomPattern();
        chars[size_t(slot)] = (*fresh)[size_t(slot)];
        Log::Error("GameController: " + key + " holds no piece, the slot gets a fresh one");
        Prefs::SetString(key, PieceText(chars[size_t(slot)]));
    }
    return chars;
}

// ---- the worker's deliveries ----

void GameController::GameCtr(int32_t replay) {
    Replay = replay;
    if (!BackEnd) return;
    BackEnd->Complete3pieces.store(false, std::memory_order_relaxed);
    BackEnd->StartThread(replay == DealMode::kChangeBlocks);
    if (afterRequest) afterRequest(*BackEnd);
}

// The flag first (acquire), the characters only after it: they were written before it was raised.
void GameController::FixedUpdate() {
    if (QuitController* quit = QuitController::QuitControllerIns.get()) quit->exitGame();
    if (!BackEnd || !BackEnd->Complete3pieces.load(std::memory_order_acquire) || !BackEnd->patternsChar) return;
    const PieceChars chars = *BackEnd->patternsChar;
    // Cleared before the deal: a request made while dealing must not lose its own result.
    BackEnd->Complete3pieces.store(false, std::memory_order_relaxed);
    Dispatch(chars);
    CheckGameOver();
}

void GameController::Dispatch(const PieceChars& chars) {
    switch (Replay) {
        case DealMode::kFirstDeal:
            Replay = DealMode::kPlaying;
            InitListPiece(chars);
            break;
        case DealMode::kNextDeal:
            Reset3Piece(chars);
            Replay = DealMode::kPlaying;
            break;
        case DealMode::kNewGame:
            Replay = DealMode::kPlaying;
            ReplayGame(chars);
            break;
        case DealMode::kChangeBlocks:
            Change3Block(chars);
            Replay = DealMode::kPlaying;
            break;
        default: return;  // restore pending or playing: nothing to deal
    }
    // Play goes on with the pieces dealt.
    EndContinuedGame();
}

// The lost board kept by Continue shows its colours again.
void GameController::EndContinuedGame() {
    if (lostGame_ != LostGame::kContinued) return;
    lostGame_ = LostGame::kNone;
    if (SquareController* board = Board()) board->EndGameOverSquareColor();
}

// Cells emptied without a placement (a bomb) ask for no fit test of their own, so the tray's look is
// brought up to date here: a faded piece may fit now. Freeing cells cannot lose a game, so there is no
// game-over decision. A game whose loss is still being shown (its panel not up yet) and that now has
// room is not lost.
void GameController::CellsFreed() {
    PlayOnOnceAPieceFits();
    ShowFitAfterItem();
}

// Continue gave the tray's cells back to the pool, so the lost game's pieces can be dragged but not
// seen: once one of them fits (a bomb made room, or a change-blocks deal that came while the panel was
// up dealt one that fits), they are built again and play goes on with them.
void GameController::PlayOnOnceAPieceFits() {
    if (lostGame_ != LostGame::kContinued || !AnyShownPieceFits()) return;
    RebuildTray();
    EndContinuedGame();
    ShowTrayFit();
}

// An item changed the board or the tray outside a placement: every piece shows whether it fits, and a
// lost game whose panel is not up yet goes on when one does.
void GameController::ShowFitAfterItem() {
    const auto [shown, blocked] = ShowTrayFit();
    if (blocked < shown && lostGame_ == LostGame::kSequence) CallOffLoss();
}

bool GameController::AnyShownPieceFits() {
    for (const WeakRef<PieceController>& slot : ListPiece) {
        const PieceController* piece = slot.get();
        if (piece != nullptr && piece->gameObject()->activeSelf() && CheckCanPutPiece(piece->numberBlock)) return true;
    }
    return false;
}

bool GameController::AcceptsDrag() const {
    if (Replay != DealMode::kNewGame && Replay != DealMode::kChangeBlocks) return true;
    const bool outstanding =
        BackEnd && (BackEnd->IsGenerating() || BackEnd->Complete3pieces.load(std::memory_order_acquire));
    return !outstanding;
}

// ---- the deals ----

int GameController::RandomColour() const {
    const int count = static_cast<int>(SpriteOnePiece.size());
    return count < 2 ? 0 : Random::Range(0, count);
}

const Sprite& GameController::SpriteAt(int colour) const {
    static const Sprite none;
    return colour >= 0 && static_cast<size_t>(colour) < SpriteOnePiece.size() ? SpriteOnePiece[size_t(colour)] : none;
}

int GameController::SavedColour(int slot) const {
    const std::string key = SlotKey(SavedGameKeys::kPieceSprite, slot);
    const int colour = Prefs::GetInt(key, 0);
    if (colour >= 0 && static_cast<size_t>(colour) < SpriteOnePiece.size()) return colour;
    const int fresh = RandomColour();
    Prefs::SetInt(key, fresh);
    return fresh;
}

void GameController::InitListPiece(const PieceChars& chars) {
    if (PieceManager* own = GetComponent<PieceManager>()) own->InitListOnePiece();
    if (PieceManager* pool = Pool()) pool->InitListOnePiece();
    bool anyActive = false;
    for (int n = 0; n < kSlots; ++n) {
        Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, n), PieceText(chars[size_t(n)]));
        const bool active = Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, n), 0) == 1;
        anyActive = anyActive || active;
        PieceController* piece = ListPiece[size_t(n)].get();
        if (piece == nullptr) continue;
        piece->InitPosition(n);
        if (!active) {
            piece->gameObject()->SetActive(false);
            continue;
        }
        piece->gameObject()->SetActive(true);
        const int colour = SavedColour(n);
        piece->NumberSPrite = colour;
        piece->InitBlock(SpriteAt(colour), chars[size_t(n)], true);
    }
    if (!anyActive) Reset3Piece(chars);
}

void GameController::Reset3Piece(const PieceChars& chars) {
    for (int n = 0; n < kSlots; ++n) {
        const int colour = RandomColour();
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, n), 1);
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, n), colour);
        Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, n), PieceText(chars[size_t(n)]));
        PieceController* piece = ListPiece[size_t(n)].get();
        if (piece == nullptr) continue;
        // A dealt piece has no fit answer yet: it shows in full until the delivery's fit test says
        // otherwise, not in the fade the lost game's piece left in its slot.
        piece->canPut = true;
        piece->InitBlock(SpriteAt(colour), chars[size_t(n)], true);
        ShowPiece(piece);
        piece->NumberSPrite = colour;
    }
}

void GameController::ReplayGame(const PieceChars& chars) {
    RankingController::ForgetGame();
    ClearSavedBoard();
    ClearEngineBoard();
    if (ScoreManager* score = Score()) score->UpdateScore(BackEnd->GetScore());
    for (int slot = 0; slot < kSlots; ++slot) {
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceActive, slot), 1);
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, slot), -1);
    }
    for (const WeakRef<PieceController>& slot : ListPiece)
        if (PieceController* piece = slot.get()) piece->CallOff();
    if (PieceManager* pool = Pool()) pool->NotUseGameObject();
    Reset3Piece(chars);
    if (SquareController* board = Board()) board->ReplayColor();
}

void GameController::Change3Block(const PieceChars& chars) {
    for (int slot = 0; slot < kSlots; ++slot) Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, slot), -1);
    if (PieceManager* pool = Pool()) pool->NotUseGameObject();
    Reset3PiecesItem3(chars);
}

// New shapes and colours in the slots as they are: a placed piece stays off the tray. The shapes are
// saved with the colours, so that a restore brings back what the tray shows.
void GameController::Reset3PiecesItem3(const PieceChars& chars) {
    const float s = PieceController::sizeScalePiecese;
    for (int n = 0; n < kSlots; ++n) {
        PieceController* piece = ListPiece[size_t(n)].get();
        if (piece == nullptr) continue;
        const int colour = RandomColour();
        Prefs::SetInt(SlotKey(SavedGameKeys::kPieceSprite, n), colour);
        Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, n), PieceText(chars[size_t(n)]));
        piece->canPut = true;  // a new piece: its fit test follows the deal
        piece->InitBlock(SpriteAt(colour), chars[size_t(n)], true);
        piece->gameObject()->localScale = Vector3(s, s, s);
        piece->NumberSPrite = colour;
    }
}

void GameController::ChangOneBlock(PieceController* pie, char16_t c) {
    int changed = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (pie != nullptr && ListPiece[size_t(slot)].get() == pie) changed = slot;
    Prefs::SetString(SlotKey(SavedGameKeys::kPieceShape, changed), PieceText(c));
    RebuildTray();
    // The new piece may fit where the one it replaced did not, also in a game just lost: a piece dragged
    // before the loss can still be let go over the item.
    ShowFitAfterItem();
}

// Every slot in play from its saved colour and shape, in place (no rise), out of cells the pool has
// taken back.
void GameController::RebuildTray() {
    if (PieceManager* pool = Pool()) pool->NotUseGameObject();
    const PieceChars shapes = SavedPieces();
    for (int slot = 0; slot < kSlots; ++slot) {
        PieceController* piece = ListPiece[size_t(slot)].get();
        if (piece == nullptr || Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, slot), 0) != 1) continue;
        const int colour = SavedColour(slot);
        piece->NumberSPrite = colour;
        piece->InitBlock(SpriteAt(colour), shapes[size_t(slot)], false);
        ShowPiece(piece);
    }
}

// ---- new games ----

void GameController::ClearSavedBoard() {
    for (int r = 0; r < SquareController::MaxSquare; ++r)
        for (int c = 0; c < SquareController::MaxSquare; ++c) Prefs::SetInt(CellKey(r, c), -1);
    Prefs::SetString("BoardGame", GameBoard::EmptyBoardText());
}

// The board a fresh engine starts with: on a board smaller than 10 the cells outside it stay filled,
// so that the piece generation never sees room that is not on screen.
void GameController::ClearEngineBoard() {
    GameBrixoCore::GameBoard& board = BackEnd->gameBoardManager.GetGameBoard();
    GameBrixoCore::GameBoard fresh(board.size);
    fresh.Init();
    board.f1 = fresh.f1;
    board.f2 = fresh.f2;
    board.score = 0;
    board.points = 0;
    board.round = 0;
}

// ---- placement hooks ----

void GameController::CheckEat(PieceController* pie, int x, int y) {
    sim = {};  // a placement the engine refuses clears nothing
    if (pie == nullptr || !BackEnd || !IsPiece(pie->numberBlock)) return;
    const DataMatrix::Piece& shape = DataMatrix::PiecesesDic[pie->numberBlock];
    const int row = x + shape.Posx, column = y + shape.Posy;
    const int m = SquareController::MaxSquare;
    GameBrixoCore::GameBoardManager& engine = BackEnd->gameBoardManager;
    if (row < 0 || column < 0 || row >= m || column >= m || !engine.PlayPattern(pie->numberBlock, row, column)) {
        Log::Error("GameController: the engine board refuses the piece placed at " + std::to_string(x) + "," +
                   std::to_string(y));
        return;
    }
    sim = engine.Simplify();
    if (sim.GetRows().empty() && sim.GetColumns().empty())
        if (SoundController* sound = Sound()) sound->PlayPutSound();
}

Vector2 GameController::PositionEatText() {
    const GameBrixoCore::LineList& rows = sim.GetRows();
    const GameBrixoCore::LineList& columns = sim.GetColumns();
    if (rows.empty() && columns.empty()) return Vector2(-1.0f, -1.0f);
    const int half = SquareController::MaxSquare / 2;
    const int column = columns.empty() ? half : columns[0];
    const int row = rows.empty() ? half : rows[0];
    vt2PosTextEat = Vector2(static_cast<float>(row), static_cast<float>(column));
    return vt2PosTextEat;
}

bool GameController::CheckCanPutPiece(char16_t c) {
    return BackEnd && IsPiece(c) && BackEnd->gameBoardManager.CanPut(c);
}

void GameController::UpdateBacken(int r, int c, bool free) {
    const int m = SquareController::MaxSquare;
    if (!BackEnd || r < 0 || c < 0 || r >= m || c >= m) return;
    if (free)
        BackEnd->gameBoardManager.SetFreePosition(r, c);
    else
        BackEnd->gameBoardManager.SetPosition(r, c);
}

// ---- game over ----

GameController::TrayFit GameController::ShowTrayFit() {
    TrayFit fit;
    for (const WeakRef<PieceController>& slot : ListPiece) {
        PieceController* piece = slot.get();
        if (piece == nullptr || !piece->gameObject()->activeSelf()) continue;
        ++fit.shown;
        const bool fits = CheckCanPutPiece(piece->numberBlock);
        piece->CanPutPiece(fits);
        if (!fits) ++fit.blocked;
    }
    return fit;
}

bool GameController::CheckGameOver() {
    const auto [shown, blocked] = ShowTrayFit();
    if (blocked < shown && Replay == DealMode::kRestorePending) Replay = DealMode::kPlaying;
    // An item that lands before the panel is up (a bomb's blast, a changed tray) may give a piece room
    // again: the game goes on.
    if (blocked < shown && lostGame_ == LostGame::kSequence) CallOffLoss();
    if (shown == 0 || blocked < shown) return false;
    if (lostGame_ != LostGame::kNone) return false;  // lost already: its panel decides
    if (Replay == DealMode::kRestorePending) {
        // A restored game that is already lost is not reported: it quietly becomes a new one.
        GameCtr(DealMode::kNewGame);
        return false;
    }
    if (Image* blocker = pnRaycast.get()) blocker->raycastTarget = true;
    Prefs::SetInt(kGameOver, 1);
    lostGame_ = LostGame::kSequence;
    lossRanked_ = false;
    // A pause panel opened while the last deal was on the way gives way: the lost game's panel decides.
    if (PauseController* pause = PausePanel.get()) pause->OnButtonContinue();
    gameOverSequence_ = StartRoutine(DelayGameOver());
    return true;
}

// Back to play from the sequence: the board its own colours, input open, the game no longer saved as lost.
void GameController::CallOffLoss() {
    StopRoutine(gameOverSequence_);
    gameOverSequence_ = {};
    lostGame_ = LostGame::kNone;
    Prefs::SetInt(kGameOver, 0);
    if (Image* blocker = pnRaycast.get()) blocker->raycastTarget = false;
    if (SquareController* board = Board()) board->EndGameOverSquareColor();
}

// Once per loss, when the loss is sure: its panel shows, or the app leaves the screen during the
// sequence (and may be closed there), so that a game called off is not ranked before it ends. A game
// lost again after Continue (or after a loss called off) moves its one entry to its new score.
void GameController::RankTheLoss() {
    if (lossRanked_) return;
    lossRanked_ = true;
    const ScoreManager* keeper = Score();
    RankingController::RecordGame(keeper != nullptr ? keeper->GetNowScore() : Prefs::GetInt(ScoreManager::NOWSCORE, 0));
}

Routine GameController::DelayGameOver() {
    co_await WaitForSeconds{0.5f};
    if (SquareController* board = Board()) board->GameOverSquareColor();
    co_await WaitForSeconds{1.5f};
    gameOverSequence_ = {};
    RankTheLoss();
    if (SceneObject* panel = GameOverPanel.get()) panel->SetActive(true);
    lostGame_ = LostGame::kChoosing;
    if (ScoreManager* score = Score()) score->GameOverSetting();
    if (SoundController* sound = Sound()) sound->playGameOverSound();
    co_await WaitForSeconds{0.8f};
    Log::Info("Show Full Banner Ads");
}

bool GameController::TakeGameOverChoice(LostGame next) {
    if (lostGame_ != LostGame::kChoosing) return false;
    lostGame_ = next;
    return true;
}

// Each replay handler asks first, so that a press once the choice is made changes nothing at all.
void GameController::OnClickButtonReplayGameOver() {
    if (lostGame_ != LostGame::kChoosing) return;
    if (SceneObject* panel = GameOverPanel.get()) panel->SetActive(false);
    OnbuttonReplayGameover();
}

void GameController::OnUpButtonReplayGameOver() {
    if (lostGame_ != LostGame::kChoosing) return;
    Prefs::SetInt(kGameOver, 0);
    OnbuttonReplayGameover();
}

void GameController::OnbuttonReplayGameover() {
    if (!TakeGameOverChoice(LostGame::kReplaying)) return;
    Log::Info("Log Event main Scene");
    StartRoutine(DelayRePlayGameOver());
}

// The panel, when it is still up, covers the board until the new game is in.
Routine GameController::DelayRePlayGameOver() {
    co_await WaitForSeconds{0.1f};
    GameCtr(DealMode::kNewGame);
    co_await WaitForSeconds{1.0f};
    if (SceneObject* panel = GameOverPanel.get()) panel->SetActive(false);
    if (Image* blocker = pnRaycast.get()) blocker->raycastTarget = false;
    lostGame_ = LostGame::kNone;
    ResetItems();
}

// ---- pause and resume ----

bool GameController::PanelShows(const SceneObject* panel) const {
    return panel != nullptr && panel->activeInHierarchy();
}

bool GameController::LostGameHoldsScreen() const {
    return lostGame_ == LostGame::kSequence || lostGame_ == LostGame::kChoosing || lostGame_ == LostGame::kReplaying;
}

// From the game-over test on, the lost game holds the screen, its panel shown or not yet.
void GameController::OnApplicationPause(bool paused) {
    if (paused && lostGame_ == LostGame::kSequence) RankTheLoss();
    const PauseController* pause = PausePanel.get();
    const bool lost = LostGameHoldsScreen() || PanelShows(GameOverPanel.get());
    if (lost || (pause != nullptr && PanelShows(pause->HomePanel.get()))) return;
    if (Context::isUsingItem) {
        // The pause or the resume an item's rewarded video causes.
        Context::isUsingItem = false;
        return;
    }
    if (paused) {
        if (PauseController* panel = PausePanel.get()) panel->OnbuttonPause();
    } else {
        AdsManager::Instance()->ShowInterstitialOnResume();
    }
}

}  // namespace game
