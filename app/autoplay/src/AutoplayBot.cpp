#include "app/autoplay/AutoplayBot.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "desktop/ads/AdOverlay.h"
#include "engine/DataMatrix.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemBlock1x1.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/gameflow/PauseController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/messaging/BasePopup.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;

using GameBrixoCore::GameBoard;

namespace {

constexpr double kAimSeconds = 0.15;  // a look at the settled tray before a piece is picked up
constexpr double kDragSeconds = 0.25;  // from the slot to the board
// The first part of a drag lifts the piece straight up, so that the drag begins (the pointer leaves
// the press by more than the drag threshold) however close to its slot the piece is aimed.
constexpr double kLiftShare = 0.2;
constexpr float kLiftUnits = 60.0f;
constexpr float kAtRest = 0.5f;  // units from its resting point: a piece that has risen into its slot

bool Shows(const SceneObject* o) { return o != nullptr && o->activeInHierarchy(); }

std::string Point(Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", double(p.x), double(p.y));
    return text;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + a temporary string here.
std::string Cell(int row, int column) {
    std::string text(1, '(');
    text.append(std::to_string(row)).append(", ").append(std::to_string(column)).append(")");
    return text;
}

std::string PieceName(char16_t piece) { return std::string{'\'', char(piece), '\''}; }

// Whether a press at `at` reaches `target`: the topmost graphic that takes the pointer there is the
// target or inside it. Otherwise `hit` names what takes the press instead.
bool Reaches(const SceneObject* target, Vector2 at, std::string& hit) {
    Graphic* graphic = EventSystem::Raycast(at);
    for (const SceneObject* o = graphic ? graphic->gameObject() : nullptr; o != nullptr; o = o->parent())
        if (o == target) return true;
    hit = graphic ? "'" + graphic->gameObject()->name + "'" : "nothing";
    return false;
}

// The button under `from` that reads `label`, as a person finds it.
SceneObject* FindButtonLabelled(SceneObject* from, std::string_view label) {
    if (from == nullptr) return nullptr;
    if (from->GetComponent<Button>() != nullptr)
        for (const Text* text : from->GetComponentsInChildren<Text>(true))
            if (text->text == label) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (SceneObject* found = FindButtonLabelled(from->GetChild(i), label)) return found;
    return nullptr;
}

constexpr int kSingleCell = 2;  // the item index a piece is dragged onto
constexpr const char* kItemNames[3] = {"change-blocks", "bomb", "single-cell"};

const ItemInit* ItemButton(int item) {
    const ItemController* bar = ItemController::ItemControllerIns.get();
    if (bar == nullptr || !bar->gameObject()->activeInHierarchy()) return nullptr;
    for (const WeakRef<ItemInit>& button : bar->Item)
        if (const ItemInit* init = button.get(); init != nullptr && init->number == item) return init;
    return nullptr;
}

// An item a player could use now: its button shows, takes presses and has a use left.
bool Offered(int item) {
    const ItemInit* init = ItemButton(item);
    const Button* button = init != nullptr ? init->buttonItem.get() : nullptr;
    return button != nullptr && Shows(button->gameObject()) && button->interactable &&
           ItemController::GetItemNumber(item) >= 1;
}

// The cells and the score: what a placement changes.
bool SameBoard(const GameBoard& a, const GameBoard& b) { return a.f1 == b.f1 && a.f2 == b.f2 && a.score == b.score; }

}  // namespace

AutoplayBot::AutoplayBot(EventSystem& events, const Settings& settings, GameEnded gameEnded)
    : events_(events),
      settings_(settings),
      gameEnded_(std::move(gameEnded)),
      planner_(settings.bot, settings.seed),
      moment_(settings.momentFile),
      adChoices_(settings.seed ^ 0xA5A5F00DC0FFEE11ULL),
      itemChoices_(settings.seed ^ 0x3C6EF372FE94F82BULL) {
    Runtime::AddService(this);
    phaseStart_ = lastStep_ = Now();
}

AutoplayBot::~AutoplayBot() { Runtime::RemoveService(this); }

Vector2 AutoplayBot::PointerFor(const PieceController& piece, Vector2 cellCentre) {
    const float shift = PieceController::SizeOnePiecese * float(piece.IndexVt) * 0.5f;
    return Vector2(cellCentre.x + piece.posCenterPiece.x + shift, cellCentre.y - PieceController::kDragLift);
}

void AutoplayBot::PollInput() {
    if (phase_ == Phase::Done) return;
    Step();
    moment_.Enter(MomentName());
    if (phase_ == Phase::Done) Application::Quit();
}

// What holds until the next step, in the words the kill-and-restart test aims at.
const char* AutoplayBot::MomentName() const {
    const SceneObject* shown = SceneManager::DontDestroyOnLoadScene().Find(desktop::AdOverlay::kObjectName);
    if (Shows(shown)) {
        const desktop::AdOverlay* ad = shown->GetComponent<desktop::AdOverlay>();
        return ad != nullptr && ad->rewarded() ? "video" : "interstitial";
    }
    const BasePopup* popup = BasePopup::CurrentPopup();
    if (popup != nullptr && Shows(popup->gameObject())) return "popup";
    const GameController* game = GameController::GameControllerIns.get();
    if (game != nullptr && Shows(game->GameOverPanel.get())) return "game over";
    switch (phase_) {
        case Phase::AwaitPlay: return home_.get() != nullptr && Shows(home_.get()->gameObject()) ? "home" : "loading";
        case Phase::Release:
        case Phase::AwaitNewGame: return "new game";
        case Phase::AwaitItem: return "item";
        case Phase::Aim: return "aim";
        case Phase::Drag: return "drag";
        case Phase::Settle: return "drop";
        case Phase::AwaitReplay: return "game over";
        case Phase::Done: return "done";
        case Phase::AwaitTray: break;
    }
    if (game == nullptr || !game->BackEnd) return "loading";
    // A deal: the tray is empty and being dealt, or holds pieces the bot has not seen (still rising).
    const AutoplayPlanner::Tray tray = ReadTray(*game);
    bool dealing = game->BackEnd->IsGenerating() || (!tray[0] && !tray[1] && !tray[2]);
    for (size_t slot = 0; slot < 3; ++slot) dealing = dealing || (tray[slot] && !seen_[slot]);
    if (dealing) return "deal";
    const bool cleared =
        drop_ && !drop_->ontoItem && !(drop_->cleared.GetRows().empty() && drop_->cleared.GetColumns().empty());
    return cleared ? "clear" : "drop";
}

void AutoplayBot::Step() {
    const double now = Now();
    const GameController* game = GameController::GameControllerIns.get();
    const PauseController* pause = game != nullptr ? game->PausePanel.get() : nullptr;
    const bool paused = settings_.watched && pause != nullptr && Shows(pause->PausePanel.get());
    if (!paused && !AdShows()) waited_ += now - lastStep_;
    lastStep_ = now;
    // A press of its own (a tap on Play or Replay, a drag) is let go of first.
    const bool ownPress = phase_ == Phase::Release || phase_ == Phase::Drag;
    if (!ownPress && (HandleAd() || HandlePopup())) return;
    // The watching person left the window and has not pressed Continue yet: the pause panel covers the
    // board and the item bar, and the game is theirs to resume (an ad or a popup over it is the bot's).
    if (paused && !ownPress) return;
    switch (phase_) {
        case Phase::AwaitPlay: return AwaitButton(PlayButton(), "Play on the home panel");
        case Phase::Release: return Release();
        case Phase::AwaitTray: return AwaitTray();
        case Phase::Aim: return Aim();
        case Phase::Drag: return Drag();
        case Phase::Settle: return Settle();
        case Phase::AwaitItem: return AwaitItem();
        case Phase::AwaitReplay: return AwaitButton(ReplayButton(), "Replay on the game-over panel");
        case Phase::AwaitNewGame: return AwaitNewGame();
        case Phase::Done: return;
    }
}

// ---- ads ----

bool AutoplayBot::AdShows() const {
    return Shows(SceneManager::DontDestroyOnLoadScene().Find(desktop::AdOverlay::kObjectName));
}

// True while an ad takes the bot's steps: it is up, or the tap on its close control is being released.
bool AutoplayBot::HandleAd() {
    if (adTap_) {
        events_.PointerUp(*adTap_);
        adTap_.reset();
        return true;
    }
    SceneObject* shown = SceneManager::DontDestroyOnLoadScene().Find(desktop::AdOverlay::kObjectName);
    const desktop::AdOverlay* ad = Shows(shown) ? shown->GetComponent<desktop::AdOverlay>() : nullptr;
    if (ad == nullptr) return false;
    if (ad->GetInstanceID() != adSeen_) {
        adSeen_ = ad->GetInstanceID();
        adWaitsForReward_ = ad->rewarded() && adChoices_.Next(0, 2) == 0;
    }
    if (adWaitsForReward_ && !ad->rewardEarned()) return true;
    SceneObject* close = shown->Find(desktop::AdOverlay::kCloseName);
    const Vector2 at = close != nullptr ? static_cast<Vector2>(close->position()) : Vector2();
    std::string hit;
    if (close == nullptr || !Reaches(close, at, hit)) {
        Fail("an ad covers the game and its close control cannot be pressed: at " + Point(at) +
             " the pointer reaches " + hit);
        return true;
    }
    events_.PointerDown(at);
    adTap_ = at;
    return true;
}

// A popup comes only from an item the bot went for: its first button confirms, or closes a notice.
bool AutoplayBot::HandlePopup() {
    if (popupTap_) {
        events_.PointerUp(*popupTap_);
        popupTap_.reset();
        return true;
    }
    const BasePopup* popup = BasePopup::CurrentPopup();
    const Button* yes = popup != nullptr && Shows(popup->gameObject()) ? popup->buttonYes.get() : nullptr;
    if (yes == nullptr || !Shows(yes->gameObject())) return false;
    const Button* no = popup->buttonNo.get();
    if (itemUse_ && (no == nullptr || !Shows(no->gameObject()))) itemUse_->noticeSeen = true;
    const Vector2 at = static_cast<Vector2>(yes->gameObject()->position());
    std::string hit;
    if (!Reaches(yes->gameObject(), at, hit)) {
        Wait("the popup's first button: at " + Point(at) + " the pointer reaches " + hit);
        return true;
    }
    events_.PointerDown(at);
    popupTap_ = at;
    return true;
}

// ---- items ----

// Before a placement after which no other piece of the tray would have a place, an item is tried.
bool AutoplayBot::UseItemBefore(const GameController& game, const AutoplayPlanner::Tray& tray,
                                const AutoplayPlanner::Placement& placement) {
    if (!settings_.items) return false;
    GameBoard after = game.BackEnd->gameBoardManager.GetGameBoard();
    after.PlaySingleMove(placement.piece, placement.at.row, placement.at.column, false);
    after.Simplify();
    int stuck = -1;
    for (int slot = 0; slot < 3; ++slot) {
        const std::optional<char16_t> piece = tray[size_t(slot)];
        if (!piece || slot == placement.slot) continue;
        if (AutoplayPlanner::FitsAnywhere(after, *piece)) return false;
        if (stuck < 0) stuck = slot;
    }
    if (stuck < 0) return false;
    std::vector<int> offered;
    for (int item = 0; item < 3; ++item)
        if (!itemTried_[size_t(item)] && Offered(item)) offered.push_back(item);
    if (offered.empty()) return false;
    const int item = offered[size_t(itemChoices_.Next(0, int(offered.size())))];
    itemTried_[size_t(item)] = true;
    itemUse_ = ItemUse{item, ItemController::GetItemNumber(item)};
    if (item == kSingleCell) return DragOntoSingleCell(game, tray, stuck);
    SceneObject* button = ItemButton(item)->buttonItem->gameObject();
    const Vector2 at = static_cast<Vector2>(button->position());
    std::string hit;
    if (!Reaches(button, at, hit)) {
        Fail(std::string("the ") + kItemNames[item] + " item cannot be pressed: at " + Point(at) +
             " the pointer reaches " + hit);
        return true;
    }
    events_.PointerDown(at);
    itemTap_ = at;
    Enter(Phase::AwaitItem);
    return true;
}

// The piece that would have no place is carried onto the single-cell item and let go there.
bool AutoplayBot::DragOntoSingleCell(const GameController& game, const AutoplayPlanner::Tray& tray, int slot) {
    const PieceController* piece = game.ListPiece[size_t(slot)].get();
    const ItemBlock1x1* item = ItemBlock1x1::Block1x1ItemIns.get();
    if (piece == nullptr || item == nullptr) {
        Fail("no single-cell item or no piece in slot " + std::to_string(slot) + " to drag onto it");
        return true;
    }
    Drop drop;
    drop.ontoItem = true;
    drop.placement.slot = slot;
    drop.placement.piece = *tray[size_t(slot)];
    drop.from = static_cast<Vector2>(piece->PositionStartPiece);
    drop.to = PointerFor(*piece, static_cast<Vector2>(item->gameObject()->position()));
    drop_ = drop;
    Enter(Phase::Aim);
    return true;
}

// Done when the item's count has moved (it took effect), or when a notice said its video was not
// watched; a bomb goes off a second after its video.
void AutoplayBot::AwaitItem() {
    if (itemTap_) {
        events_.PointerUp(*itemTap_);
        itemTap_.reset();
        return;
    }
    const ItemUse use = *itemUse_;
    const bool applied = ItemController::GetItemNumber(use.item) != use.countBefore;
    if (!applied && !use.noticeSeen) return Wait(std::string("the ") + kItemNames[use.item] + " item to take effect");
    if (applied) ++current_.items[size_t(use.item)];
    itemUse_.reset();
    Enter(Phase::AwaitTray);
}

// ---- the buttons ----

SceneObject* AutoplayBot::PlayButton() {
    if (!home_) home_ = FindObjectOfType<HomeController>(true);
    const HomeController* home = home_.get();
    return home != nullptr ? home->btPlay.get() : nullptr;
}

SceneObject* AutoplayBot::ReplayButton() const {
    const GameController* game = GameController::GameControllerIns.get();
    return game != nullptr ? FindButtonLabelled(game->GameOverPanel.get(), "Replay") : nullptr;
}

// A tap: pressed in this frame, released in the next, on the button's centre.
void AutoplayBot::AwaitButton(SceneObject* button, const char* what) {
    if (!Shows(button)) return Wait(what);
    const Vector2 at = static_cast<Vector2>(button->position());
    std::string hit;
    if (!Reaches(button, at, hit)) return Wait(std::string(what) + ": at " + Point(at) + " the pointer reaches " + hit);
    events_.PointerDown(at);
    tapAt_ = at;
    Enter(Phase::Release);
}

// Play and Replay both start a game.
void AutoplayBot::Release() {
    events_.PointerUp(tapAt_);
    gameStart_ = Now();
    current_ = AutoplayReport::Game{};
    current_.game = gamesPlayed_ + 1;
    seen_ = {};
    itemTried_ = {};
    Enter(Phase::AwaitNewGame);
}

// After Replay the game-over panel stays a moment while the new game is dealt.
void AutoplayBot::AwaitNewGame() {
    const GameController* game = GameController::GameControllerIns.get();
    if (game != nullptr && Shows(game->GameOverPanel.get())) return Wait("the game-over panel to close");
    Enter(Phase::AwaitTray);
}

// ---- the tray ----

bool AutoplayBot::TrayReady(const GameController& game) const {
    if (!game.AcceptsDrag() || game.BackEnd->IsGenerating() || game.BackEnd->Complete3pieces.load()) return false;
    bool inPlay = false;
    for (const WeakRef<PieceController>& slot : game.ListPiece) {
        const PieceController* piece = slot.get();
        if (piece == nullptr || !piece->gameObject()->activeSelf()) continue;
        inPlay = true;
        const SceneObject* o = piece->gameObject();
        if (Vector3::Distance(o->position(), piece->PositionStartPiece) > kAtRest) return false;
        if (std::abs(o->localScale.x - PieceController::sizeScalePiecese) > 1e-3f) return false;
    }
    return inPlay;
}

AutoplayPlanner::Tray AutoplayBot::ReadTray(const GameController& game) const {
    AutoplayPlanner::Tray tray;
    for (int slot = 0; slot < 3; ++slot) {
        const PieceController* piece = game.ListPiece[size_t(slot)].get();
        if (piece != nullptr && piece->gameObject()->activeSelf()) tray[size_t(slot)] = piece->numberBlock;
    }
    return tray;
}

// Only a deal brings a slot back into play: a slot in play now that was not at the last look is one.
void AutoplayBot::CountDeal(const AutoplayPlanner::Tray& tray, const GameBoard& board) {
    bool dealt = false;
    for (size_t slot = 0; slot < 3; ++slot) {
        dealt = dealt || (tray[slot] && !seen_[slot]);
        seen_[slot] = tray[slot].has_value();
    }
    if (!dealt) return;
    ++current_.deals;
    itemTried_ = {};
    planner_.Dealt(board, tray);
}

void AutoplayBot::AwaitTray() {
    GameController* game = GameController::GameControllerIns.get();
    if (game == nullptr || !game->BackEnd) return Wait("the game driver");
    if (Shows(game->GameOverPanel.get())) return GameOver(*game);
    if (!TrayReady(*game)) return Wait("the tray to settle in its slots");
    const GameBoard& board = game->BackEnd->gameBoardManager.GetGameBoard();
    const AutoplayPlanner::Tray tray = ReadTray(*game);
    CountDeal(tray, board);
    const std::optional<AutoplayPlanner::Placement> placement = planner_.Next(board, tray);
    if (!placement) return Wait("the game over (no piece of the tray fits)");
    if (UseItemBefore(*game, tray, *placement)) return;
    drop_ = PlanDrop(*game, *placement);
    if (!drop_) return;
    Enter(Phase::Aim);
}

std::optional<AutoplayBot::Drop> AutoplayBot::PlanDrop(const GameController& game,
                                                       const AutoplayPlanner::Placement& placement) {
    const PieceController* piece = game.ListPiece[size_t(placement.slot)].get();
    const SquareController* board = SquareController::SquareControllerIns.get();
    const DataMatrix::Piece& shape = DataMatrix::PiecesesDic[placement.piece];
    Drop drop;
    drop.placement = placement;
    // The driver places the piece's box at the anchor cell plus the shape's offset: the reverse.
    drop.anchorRow = placement.at.row - shape.Posx;
    drop.anchorColumn = placement.at.column - shape.Posy;
    const int side = SquareController::MaxSquare;
    const bool onBoard =
        drop.anchorRow >= 0 && drop.anchorColumn >= 0 && drop.anchorRow < side && drop.anchorColumn < side;
    const OneSquare* cell =
        board != nullptr && onBoard ? board->MatrixSquare[drop.anchorRow][drop.anchorColumn] : nullptr;
    if (piece == nullptr || cell == nullptr) {
        Fail("no cell of the board at " + Cell(drop.anchorRow, drop.anchorColumn) + " to aim " +
             PieceName(placement.piece) + " at");
        return std::nullopt;
    }
    drop.from = static_cast<Vector2>(piece->PositionStartPiece);
    drop.to = PointerFor(*piece, static_cast<Vector2>(cell->gameObject()->position()));
    drop.before = game.BackEnd->gameBoardManager.GetGameBoard();
    drop.expected = drop.before;
    // As the driver plays a landed piece: placed, then the full lines cleared.
    drop.expected.PlaySingleMove(placement.piece, placement.at.row, placement.at.column, false);
    drop.cleared = drop.expected.Simplify();
    return drop;
}

// ---- the drag ----

void AutoplayBot::Aim() {
    if (Now() - phaseStart_ < kAimSeconds) return;
    const GameController* game = GameController::GameControllerIns.get();
    const int slot = drop_->placement.slot;
    const PieceController* piece = game != nullptr ? game->ListPiece[size_t(slot)].get() : nullptr;
    if (piece == nullptr || !piece->gameObject()->activeSelf()) return Enter(Phase::AwaitTray);
    std::string hit;
    if (!Reaches(piece->gameObject(), drop_->from, hit))
        return Wait("a piece to drag: slot " + std::to_string(slot) + "'s " + PieceName(drop_->placement.piece) +
                    " rests at " + Point(drop_->from) + ", where the pointer reaches " + hit);
    events_.PointerDown(drop_->from);
    Enter(Phase::Drag);
}

// Up from the slot, then straight to the aim; the last movement and the release come together, so
// that nothing moves the piece between them.
void AutoplayBot::Drag() {  // NOLINT(bugprone-virtual-near-miss): dragging, not drawing
    if (!events_.pressed()) {
        // The app let go of the press: it lost its window (a watched game) and settled the piece itself.
        if (settings_.watched) return Enter(Phase::AwaitTray);
        return Fail("the press on slot " + std::to_string(drop_->placement.slot) + "'s piece was let go of by the app");
    }
    const double t = (Now() - phaseStart_) / kDragSeconds;
    if (t < 1.0) {
        const Vector2 lifted(drop_->from.x, drop_->from.y + kLiftUnits);
        events_.PointerMove(t < kLiftShare
                                ? Vector2::Lerp(drop_->from, lifted, float(t / kLiftShare))
                                : Vector2::Lerp(lifted, drop_->to, float((t - kLiftShare) / (1.0 - kLiftShare))));
        return;
    }
    events_.PointerMove(drop_->to);
    events_.PointerUp(drop_->to);
    Enter(Phase::Settle);
}

// The driver plays a landing on its engine board in the frame of the release.
void AutoplayBot::Settle() {
    if (drop_->ontoItem) return Enter(Phase::AwaitItem);
    const GameController* game = GameController::GameControllerIns.get();
    if (game == nullptr || !game->BackEnd) return Fail("the game driver is gone");
    const Drop& drop = *drop_;
    const std::string what = "the drop of " + PieceName(drop.placement.piece) + " from slot " +
                             std::to_string(drop.placement.slot) + " onto cell " +
                             Cell(drop.anchorRow, drop.anchorColumn);
    const GameBoard& now = game->BackEnd->gameBoardManager.GetGameBoard();
    if (SameBoard(now, drop.before)) return Fail(what + " did not land: the piece went back to its slot");
    if (!SameBoard(now, drop.expected)) return Fail("after " + what + " the engine board is not the one planned");
    const std::string differs = BoardDiffersFromCells(*game);
    if (!differs.empty()) return Fail("after " + what + ", " + differs);
    ++current_.pieces;
    current_.lines += int(drop.cleared.GetRows().size() + drop.cleared.GetColumns().size());
    planner_.Landed(drop.placement);
    Enter(Phase::AwaitTray);
}

std::string AutoplayBot::BoardDiffersFromCells(const GameController& game) const {
    const SquareController* board = SquareController::SquareControllerIns.get();
    if (board == nullptr) return "the board of cells is gone";
    const GameBrixoCore::GameBoardManager& engine = game.BackEnd->gameBoardManager;
    for (int r = 0; r < SquareController::MaxSquare; ++r) {
        for (int c = 0; c < SquareController::MaxSquare; ++c) {
            const OneSquare* cell = board->MatrixSquare[r][c];
            if (cell == nullptr || cell->IsBlock == engine.CheckPosition(r, c)) continue;
            return "cell " + Cell(r, c) + " shows " + (cell->IsBlock ? "filled" : "empty") + " but the engine has it " +
                   (cell->IsBlock ? "empty" : "filled");
        }
    }
    return {};
}

// ---- the end of a game ----

void AutoplayBot::GameOver(GameController& game) {
    const GameBrixoCore::GameBoardManager& engine = game.BackEnd->gameBoardManager;
    const AutoplayPlanner::Tray tray = ReadTray(game);
    for (size_t slot = 0; slot < 3; ++slot)
        if (tray[slot] && engine.CanPut(*tray[slot]))
            return Fail("the game ended while slot " + std::to_string(slot) + "'s " + PieceName(*tray[slot]) +
                        " still fits on the board");
    const ScoreManager* score = ScoreManager::ScoreManagerIns.get();
    const int32_t shown = score != nullptr ? score->GetNowScore() : -1;
    if (shown != engine.GetScore())
        return Fail("the game ended showing the score " + std::to_string(shown) + ", but the engine counted " +
                    std::to_string(engine.GetScore()));
    current_.score = shown;
    current_.gameSeconds = Now() - gameStart_;
    ++gamesPlayed_;
    if (gameEnded_) gameEnded_(current_);
    Enter(gamesPlayed_ == settings_.games ? Phase::Done : Phase::AwaitReplay);
}

// ---- bookkeeping ----

void AutoplayBot::Enter(Phase phase) {
    phase_ = phase;
    phaseStart_ = Now();
    waited_ = 0;
}

void AutoplayBot::Wait(const std::string& what) {
    if (settings_.patience <= 0 || waited_ <= settings_.patience) return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", double(settings_.patience));
    Fail("waited more than " + std::string(seconds) + " s of game time for " + what);
}

void AutoplayBot::Fail(const std::string& why) {
    failure_ = why;
    phase_ = Phase::Done;
}

double AutoplayBot::Now() const { return Time::timeAsDouble; }

}  // namespace app
