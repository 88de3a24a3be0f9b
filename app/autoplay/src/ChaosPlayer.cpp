#include "app/autoplay/ChaosPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/ChaosChecks.h"
#include "app/autoplay/ChaosScene.h"
#include "desktop/ads/AdOverlay.h"
#include "engine/DataMatrix.h"
#include "game/config/Context.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemBlock1x1.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/gameflow/PanelGameOver.h"
#include "game/messaging/BasePopup.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace app {

using namespace game;
using ChaosScene::Shows;
using Kind = ChaosAction::Kind;

namespace {

constexpr int kFps = 60;
constexpr float kLift = 60.0f;  // a drag first rises this far, so that it begins however short it is
constexpr int kHandOverDragSteps = 12;

struct MomentWindow {
    const char* name;
    int frames;  // how far into the moment an aimed action may land
    std::optional<ChaosAction::Kind> favoured;  // what half the actions aimed at it are
};
const MomentWindow kMoments[] = {
    {"game over", 130, Kind::Pause},  // from the lost placement to the panel's count-up
    {"game-over buttons", 36, Kind::Answer},  // the panel's buttons have just shown, its ad is still to come
    {"clear", 27, Kind::Drag},  // a line's clear clip still runs down or along it
    {"piece blocked", 60, Kind::Drag},  // a piece of the tray fits nowhere, others do: the single cell
    {"deal", 18, std::nullopt},  // a deal is being made or its pieces rise into the tray
    {"item video", 240, std::nullopt},  // an item's rewarded video is asked for or shows
    {"popup opening", 15, Kind::Back},  // a popup or the quit question pops in or out
    {"scene change", 20, std::nullopt}};  // a panel shows or hides, or the scene changes

GameController* Driver() {
    GameController* game = GameController::GameControllerIns.get();
    return game != nullptr && game->BackEnd ? game : nullptr;
}

Vector2 At(const SceneObject* o) { return static_cast<Vector2>(o->position()); }

// The pointer's path of a drag: up from the press, then on to the aim.
Vector2 DragPoint(Vector2 from, Vector2 to, int step, int steps) {
    const Vector2 lifted(from.x, from.y + kLift);
    if (steps <= 1) return step == 0 ? lifted : to;
    const float t = float(step) / float(steps);
    return t < 0.25f ? Vector2::Lerp(from, lifted, t / 0.25f) : Vector2::Lerp(lifted, to, (t - 0.25f) / 0.75f);
}

// Where the pointer makes `piece`'s box land at box position `at` (as the bot aims).
std::optional<Vector2> PointerForPlace(const PieceController& piece, GameBrixoCore::Position at) {
    const SquareController* board = SquareController::SquareControllerIns.get();
    const DataMatrix::Piece& shape = DataMatrix::PiecesesDic[piece.numberBlock];
    const int row = at.row - shape.Posx, column = at.column - shape.Posy;
    const int side = SquareController::MaxSquare;
    if (board == nullptr || row < 0 || column < 0 || row >= side || column >= side) return std::nullopt;
    const OneSquare* cell = board->MatrixSquare[size_t(row)][size_t(column)];
    if (cell == nullptr) return std::nullopt;
    return AutoplayBot::PointerFor(piece, At(cell->gameObject()));
}

Vector2 PointerForCell(const PieceController& piece, int row, int column) {
    const SquareController* board = SquareController::SquareControllerIns.get();
    const OneSquare* cell = board != nullptr ? board->MatrixSquare[size_t(row)][size_t(column)] : nullptr;
    return cell != nullptr ? AutoplayBot::PointerFor(piece, At(cell->gameObject())) : Vector2();
}

Vector2 AnyPoint(uint32_t x, uint32_t y) {
    const Vector2 size = Canvas::size();
    return Vector2(float(x % uint32_t(size.x)) - size.x / 2.0f, float(y % uint32_t(size.y)) - size.y / 2.0f);
}

// A short name of a control for the report: its last three path elements.
std::string ControlName(const SceneObject* o) {
    const std::string path = ChaosScene::PathOf(o);
    size_t cut = path.size();
    for (int i = 0; i < 3 && cut != std::string::npos && cut > 0; ++i) cut = path.rfind('/', cut - 1);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

SceneObject* ChildNamed(SceneObject* from, std::string_view name) {
    if (from == nullptr) return nullptr;
    if (from->name == name && from->GetComponent<Button>() != nullptr) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (SceneObject* found = ChildNamed(from->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

const std::vector<const char*>& ChaosPlayer::Moments() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const MomentWindow& moment : kMoments) list.push_back(moment.name);
        return list;
    }();
    return names;
}

ChaosPlayer::ChaosPlayer(HeadlessBackend& backend, ChaosChecks& checks, const Settings& settings)
    : backend_(backend), checks_(checks), settings_(settings), random_(settings.seed ^ 0xC4A05C4A05ULL) {
    nextHandOver_ = int64_t(random_.Next(10, 30)) * kFps;
}

ChaosPlayer::Channel ChaosPlayer::ChannelOf(Kind kind) {
    switch (kind) {
        case Kind::Back:
        case Kind::Pause: return Channel::App;
        case Kind::Play: return Channel::All;
        default: return Channel::Pointer;
    }
}

bool ChaosPlayer::Free(Channel channel) const {
    if (handOver_) return false;
    switch (channel) {
        case Channel::Pointer: return !pointer_;
        case Channel::App: return !app_;
        case Channel::All: return !pointer_ && !app_;
    }
    return false;
}

void ChaosPlayer::BeforeFrame(int64_t frame) {
    SeeMoments(frame);
    Run(frame);
    if (settings_.script) {
        const ChaosActions& script = *settings_.script;
        while (next_ < script.size() && script[next_].frame <= frame && Free(ChannelOf(script[next_].kind)))
            Begin(script[next_++], frame);
    } else {
        Draw(frame);
    }
}

// ---- the draw ----

Kind ChaosPlayer::RandomKind(bool aimed) {
    struct Weight {
        Kind kind;
        int background, aimed;
    };
    constexpr Weight kWeights[] = {
        {Kind::Tap, 40, 35}, {Kind::Drag, 30, 20}, {Kind::Back, 8, 15}, {Kind::Pause, 10, 20}, {Kind::Answer, 12, 10}};
    int total = 0;
    for (const Weight& w : kWeights) total += aimed ? w.aimed : w.background;
    int pick = random_.Next(0, total);
    for (const Weight& w : kWeights) {
        pick -= aimed ? w.aimed : w.background;
        if (pick < 0) return w.kind;
    }
    return Kind::Tap;
}

ChaosAction ChaosPlayer::Random(Kind kind, int64_t frame) {
    ChaosAction action;
    action.frame = frame;
    action.kind = kind;
    action.a = uint32_t(random_.Next(0, 1 << 30));
    action.b = uint32_t(random_.Next(0, 1 << 30));
    action.c = uint32_t(random_.Next(0, 1 << 30));
    return action;
}

void ChaosPlayer::Draw(int64_t frame) {
    if (frame >= nextHandOver_ && Free(Channel::All)) {
        Begin(Random(Kind::Play, frame), frame);
        nextHandOver_ = frame + int64_t(random_.Next(15, 40)) * kFps;
        return;
    }
    for (const Aim& aim : aims_) {
        if (aim.frame != frame || !Free(ChannelOf(aim.action.kind))) continue;
        ChaosAction action = aim.action;
        action.frame = frame;
        ++stats_.aimed[aim.moment];
        Begin(action, frame);
    }
    std::erase_if(aims_, [frame](const Aim& aim) { return aim.frame <= frame; });
    if (frame >= burstUntil_ && frame >= quietUntil_) {
        if (random_.Next(0, 100) < 35)
            quietUntil_ = frame + random_.Next(kFps, 14 * kFps);
        else
            burstUntil_ = frame + random_.Next(kFps / 2, 6 * kFps);
    }
    if (frame < burstUntil_ && random_.Next(0, 10) == 0) {
        const Kind kind = RandomKind(false);
        if (Free(ChannelOf(kind))) Begin(Random(kind, frame), frame);
    }
}

// What holds now, from what the last frame left; an aimed action is drawn when a moment begins.
void ChaosPlayer::SeeMoments(int64_t frame) {
    const double now = Time::timeAsDouble;
    std::map<std::string, bool> seen;
    const GameController* game = Driver();
    const SceneObject* ad = ChaosScene::AdShown();
    const desktop::AdOverlay* overlay = ad != nullptr ? ad->GetComponent<desktop::AdOverlay>() : nullptr;
    seen["item video"] = (overlay != nullptr && overlay->rewarded()) || Context::isUsingItem;
    if (const BasePopup* popup = BasePopup::CurrentPopup(); popup != nullptr && Shows(popup->gameObject())) {
        const SceneObject* plate = popup->mainPanel.get();
        seen["popup opening"] = plate != nullptr && plate->localScale.x < 0.99f;
    }
    if (const SceneObject* quit = ChaosScene::PanelNamed("quit"); quit != nullptr && quit->localScale.x < 0.99f)
        seen["popup opening"] = true;  // popping in, or shrinking away with its backdrop still up
    std::string panels;
    for (const ChaosScene::Panel& panel : ChaosScene::ModalPanels()) panels += std::string(panel.name) + ";";
    panels += std::to_string(SceneManager::GetActiveScene().buildIndex());
    if (panels != panelsBefore_) lastPanelChange_ = now;
    panelsBefore_ = panels;
    seen["scene change"] = now - lastPanelChange_ < 0.3;
    if (game != nullptr) {
        const SceneObject* panel = game->GameOverPanel.get();
        const PanelGameOver* over = panel != nullptr ? panel->GetComponent<PanelGameOver>() : nullptr;
        const bool buttons = Shows(panel) && over != nullptr && over->isShowAds;
        seen["game over"] = Prefs::GetInt("GameOver", 0) == 1 && !buttons && ChaosScene::Lost(*game);
        if (buttons && !buttonsBefore_) buttonsAt_ = now;
        buttonsBefore_ = buttons;
        seen["game-over buttons"] = buttons && now - buttonsAt_ < 0.6;
        if (seen["game over"] && !lostBefore_) ++stats_.gameOvers;
        lostBefore_ = seen["game over"];
        int filled = 0;
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                filled += game->BackEnd->gameBoardManager.CheckPosition(r, c) ? 1 : 0;
        if (filled <= filledBefore_ - SquareController::MaxSquare) lastClear_ = now;
        filledBefore_ = filled;
        seen["clear"] = now - lastClear_ < 0.45;
        bool dealing = game->BackEnd->IsGenerating() || game->BackEnd->Complete3pieces.load() ||
                       (game->Replay != DealMode::kPlaying && game->Replay != DealMode::kRestorePending);
        const bool dragging = pointer_ && pointer_->action.kind == Kind::Drag;
        for (const WeakRef<PieceController>& slot : game->ListPiece)
            if (const PieceController* piece = slot.get();
                piece != nullptr && piece->gameObject()->activeSelf() && !ChaosScene::AtRest(*piece) && !dragging)
                dealing = true;
        seen["deal"] = dealing;
        bool blocked = false;
        for (const WeakRef<PieceController>& slot : game->ListPiece)
            if (const PieceController* piece = slot.get(); piece != nullptr && piece->gameObject()->activeSelf() &&
                                                           !game->BackEnd->gameBoardManager.CanPut(piece->numberBlock))
                blocked = true;
        seen["piece blocked"] = blocked && !ChaosScene::Lost(*game);
    }
    for (const MomentWindow& moment : kMoments) {
        const bool now_ = seen[moment.name];
        if (now_ && !moment_[moment.name] && !settings_.script && random_.Next(0, 10) < 6) {
            const bool favoured = moment.favoured && random_.Next(0, 2) == 0;
            ChaosAction action = Random(favoured ? *moment.favoured : RandomKind(true), 0);
            // A favoured drag at a blocked piece goes onto the single-cell item.
            if (favoured && std::string_view(moment.name) == "piece blocked") action.b = (action.b & ~7u) | 5u;
            // An aimed answer comes within a few frames, not after the wait of an answer at random.
            if (action.kind == Kind::Answer) action.b -= action.b % 60 - action.b % 6;
            aims_.push_back({frame + random_.Next(0, moment.frames + 1), action, moment.name});
        }
        moment_[moment.name] = now_;
    }
}

// ---- the actions ----

void ChaosPlayer::Begin(const ChaosAction& action, int64_t frame) {
    ChaosAction begun = action;
    begun.frame = frame;
    done_.push_back(begun);
    if (ChaosChecks::trace)
        std::fprintf(stderr, "chaos trace: frame %lld: %s\n", (long long)frame, begun.Text().c_str());
    ++stats_.actions[ChaosAction::Name(action.kind)];
    for (const auto& [name, holds] : moment_)
        if (holds) ++stats_.during[name];
    Gesture g;
    g.action = begun;
    g.start = frame;
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Drag:
        case Kind::Answer:
            if (action.kind == Kind::Tap) BeginTap(g);
            if (action.kind == Kind::Drag) BeginDrag(g);
            pointer_ = g;
            if (!StepPointer(*pointer_, frame)) pointer_.reset();
            break;
        case Kind::Back:
        case Kind::Pause:
            app_ = g;
            if (!StepApp(*app_, frame)) app_.reset();
            break;
        case Kind::Play:
            ++stats_.handOvers;
            handOver_.emplace(AutoplayPlanner(AutoplayOptions::Bot::Random, action.a));
            // Now and then it plays the game out, so that games end and the moments around a game over come.
            handOver_->placementsLeft = action.b % 4 == 0 ? 1000 : 1 + int(action.b % 8);
            handOver_->last = Time::timeAsDouble;
            if (!StepHandOver(frame)) handOver_.reset();
            break;
    }
}

void ChaosPlayer::Run(int64_t frame) {
    if (pointer_ && pointer_->start <= frame && !StepPointer(*pointer_, frame)) pointer_.reset();
    if (app_ && app_->start <= frame && !StepApp(*app_, frame)) app_.reset();
    if (handOver_ && !StepHandOver(frame)) handOver_.reset();
}

void ChaosPlayer::Press(Vector2 at) {
    const Button* button = ChaosScene::ButtonAt(at);
    if (ChaosChecks::trace) {
        const Graphic* graphic = EventSystem::Raycast(at);
        std::fprintf(stderr, "chaos trace: press at (%.0f, %.0f) on %s (%s)\n", double(at.x), double(at.y),
                     button != nullptr ? ChaosScene::PathOf(button->gameObject()).c_str() : "no control",
                     graphic != nullptr ? ChaosScene::PathOf(graphic->gameObject()).c_str() : "nothing");
    }
    const std::string name = button != nullptr ? ControlName(button->gameObject()) : "(no control)";
    const SceneObject* question = ChaosScene::QuitPanel();
    bool onQuestion = false;
    for (const SceneObject* o = button != nullptr ? button->gameObject() : nullptr; o != nullptr; o = o->parent())
        onQuestion = onQuestion || o == question;
    // The quit question's Yes would end the app and with it the run: a press that would reach it is
    // left out (its release then reaches nothing).
    if (onQuestion && button->gameObject()->name == "Yes") {
        ++stats_.controls["(the quit question's Yes, left alone)"];
        return;
    }
    if (onQuestion) checks_.QuitAnswered();
    ++stats_.controls[name];
    backend_.PointerDown(at);
}

void ChaosPlayer::TapNow(Vector2 at) {
    Press(at);
    pointer_->to = at;
}

// A: which control; b: a normal tap, one pressed and let go in the same frame, or a long press;
// c: on the control's centre or a little off it.
void ChaosPlayer::BeginTap(Gesture& g) {
    const ChaosAction& a = g.action;
    const std::vector<Button*> controls = ChaosScene::Controls();
    if (a.a % 16 == 0 || controls.empty()) {
        g.from = AnyPoint(a.b, a.c);
    } else {
        g.from = At(controls[(a.a / 16) % controls.size()]->gameObject());
        if ((a.c / 2000) % 3 == 0) g.from += Vector2(float(a.c % 41) - 20.0f, float((a.c / 41) % 41) - 20.0f);
    }
    switch (a.b % 5) {
        case 3: g.steps = 0; break;  // let go in the frame of the press
        case 4: g.steps = 20 + int(a.c % 40); break;
        default: g.steps = 1; break;
    }
}

// A: which slot; b: to a place where it fits (half the drags), to any cell, onto the single-cell item, onto another item
// or anywhere; c: in how many frames, and whether it is let go with the last move or a frame later.
void ChaosPlayer::BeginDrag(Gesture& g) {
    const ChaosAction& a = g.action;
    const GameController* game = Driver();
    const PieceController* piece = game != nullptr ? game->ListPiece[a.a % 3].get() : nullptr;
    constexpr int kSteps[] = {1, 3, 8, 15};
    g.steps = kSteps[a.c % 4];
    g.releaseLater = (a.c / 4) % 2 == 1;
    if (piece == nullptr) {
        g.from = AnyPoint(a.a, a.b);
        g.to = AnyPoint(a.b, a.c);
        return;
    }
    g.from = At(piece->gameObject());
    const int side = SquareController::MaxSquare;
    const uint32_t pick = a.b / 8;
    switch (a.b % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const std::vector<GameBrixoCore::Position> places = ChaosScene::Places(*game, piece->numberBlock);
            const std::optional<Vector2> to =
                places.empty() ? std::nullopt : PointerForPlace(*piece, places[pick % places.size()]);
            g.to = to ? *to : PointerForCell(*piece, int(pick % side), int((pick / side) % side));
            break;
        }
        case 4: g.to = PointerForCell(*piece, int(pick % side), int((pick / side) % side)); break;
        case 5:
            if (const ItemBlock1x1* item = ItemBlock1x1::Block1x1ItemIns.get())
                g.to = AutoplayBot::PointerFor(*piece, At(item->gameObject()));
            break;
        case 6:
            if (const ItemController* bar = ItemController::ItemControllerIns.get();
                bar != nullptr && !bar->Item.empty())
                if (const ItemInit* init = bar->Item[pick % bar->Item.size()].get())
                    g.to = AutoplayBot::PointerFor(*piece, At(init->gameObject()));
            break;
        default: g.to = AnyPoint(a.c, pick); break;
    }
}

bool ChaosPlayer::StepPointer(Gesture& g, int64_t frame) {
    const int64_t step = frame - g.start;
    switch (g.action.kind) {
        case Kind::Tap:
            if (step == 0) {
                Press(g.from);
                if (g.steps > 0) return true;
            }
            if (step < g.steps) return true;
            backend_.PointerUp(g.from);
            return false;
        case Kind::Drag:
            if (step == 0) {
                backend_.PointerDown(g.from);
                return true;
            }
            if (step < g.steps) {
                backend_.PointerMove(DragPoint(g.from, g.to, int(step), g.steps));
                return true;
            }
            if (step == g.steps) {
                backend_.PointerMove(g.to);
                if (g.releaseLater) return true;
            }
            backend_.PointerUp(g.to);
            return false;
        case Kind::Answer: return StepAnswer(g, frame);
        default: return false;
    }
}

// A: how often (the back key) or how (focus lost, minimised, several changes in one frame);
// b, c: for how long.
bool ChaosPlayer::StepApp(Gesture& g, int64_t frame) {
    const int64_t step = frame - g.start;
    const ChaosAction& a = g.action;
    if (a.kind == Kind::Back) {
        const int presses = int(a.a % 3) + 1;
        if (step % 2 == 0 && step / 2 < presses) backend_.PressKey(KeyCode::Escape);
        return step < 2 * int64_t(presses - 1);
    }
    const int64_t length = a.b % 4 == 0 ? int64_t(a.c % 1140) + 60 : int64_t(a.c % 10) + 1;
    const uint32_t how = a.a % 5;
    if (step == 0) {
        switch (how) {
            case 0: backend_.LoseFocus(); break;
            case 1: backend_.Minimize(); break;
            case 2:
                for (uint32_t i = 0; i <= a.b % 3; ++i) {
                    backend_.LoseFocus();
                    backend_.GainFocus();
                }
                return false;
            case 3:
                backend_.Minimize();
                backend_.LoseFocus();
                break;
            default:
                backend_.LoseFocus();
                backend_.GainFocus();
                backend_.LoseFocus();
                break;
        }
        return true;
    }
    if (step < length) return true;
    if (how == 1 || how == 3) backend_.Restore();
    if (how != 1) backend_.GainFocus();
    return false;
}

// Whatever asks for an answer now gets one, after a wait of b frames: an ad is closed (at once, or
// once a video has earned its reward), a popup's button, the quit question's No, a dialog's close, one
// of the pause or game-over panel's buttons, or Play.
bool ChaosPlayer::StepAnswer(Gesture& g, int64_t frame) {
    const int64_t step = frame - g.start;
    const ChaosAction& a = g.action;
    const int64_t wait = int64_t(a.b % 60);
    if (g.steps == 2) {  // pressed in the frame before
        backend_.PointerUp(g.to);
        return false;
    }
    if (step < wait) return true;
    const auto tap = [this, &g](const SceneObject* o) {
        if (o == nullptr) return false;
        TapNow(At(o));
        g.to = At(o);
        g.steps = 2;
        return true;
    };
    if (SceneObject* ad = ChaosScene::AdShown()) {
        const desktop::AdOverlay* overlay = ad->GetComponent<desktop::AdOverlay>();
        const bool waitForReward = overlay != nullptr && overlay->rewarded() && a.a % 2 == 1;
        if (waitForReward && !overlay->rewardEarned() && step < wait + int64_t(12) * kFps) return true;
        return tap(ad->Find(desktop::AdOverlay::kCloseName));
    }
    if (const BasePopup* popup = BasePopup::CurrentPopup(); popup != nullptr && Shows(popup->gameObject())) {
        const Button* choices[] = {popup->buttonYes.get(), popup->buttonNo.get(), popup->buttonClose.get()};
        for (uint32_t i = 0; i < 3; ++i)
            if (const Button* b = choices[(a.a + i) % 3]; b != nullptr && Shows(b->gameObject()))
                return tap(b->gameObject());
        return false;
    }
    if (SceneObject* question = ChaosScene::QuitQuestion()) {
        const Button* no = ChaosScene::ButtonLabelled(question, "No");
        return no != nullptr && tap(no->gameObject());
    }
    for (const char* dialog : {"settings", "ranking", "promotion"})
        if (SceneObject* panel = ChaosScene::PanelNamed(dialog)) return tap(ChildNamed(panel, "Close"));
    for (const char* name : {"pause", "game over"})
        if (SceneObject* panel = ChaosScene::PanelNamed(name)) {
            const char* labels[] = {"Continue", "Replay", "Home"};
            const Button* b = ChaosScene::ButtonLabelled(panel, labels[a.a % 3]);
            return b != nullptr && tap(b->gameObject());
        }
    if (const HomeController* home = ChaosScene::Home(); home != nullptr && Shows(home->gameObject()))
        return tap(home->btPlay.get());
    return false;
}

// ---- the hand-over to ordinary play ----

bool ChaosPlayer::StepHandOver(int64_t /*frame*/) {
    HandOver& h = *handOver_;
    const double now = Time::timeAsDouble;
    if (ChaosScene::AdShown() == nullptr) h.waited += now - h.last;
    h.last = now;
    if (!HandOverStep(h)) return false;
    if (h.waited > kLivenessSeconds) {
        checks_.Fail("dead-end", "ordinary play, handed the game, reached no placement and no game over in " +
                                     std::to_string(int(kLivenessSeconds)) + " s: it waited for " + h.waitingFor);
        return false;
    }
    return true;
}

// One step of ordinary play; false once it has placed a piece or the game is over.
bool ChaosPlayer::HandOverStep(HandOver& h) {
    if (h.release) {
        backend_.PointerUp(*h.release);
        h.release.reset();
        return true;
    }
    GameController* game = Driver();
    if (h.drag) {
        Gesture& g = *h.drag;
        const int step = int(++g.start);
        if (step < g.steps) {
            backend_.PointerMove(DragPoint(g.from, g.to, step, g.steps));
        } else if (step == g.steps) {
            backend_.PointerMove(g.to);
            backend_.PointerUp(g.to);
        } else {
            h.drag.reset();
            const GameBrixoCore::GameBoard& now =
                game != nullptr ? game->BackEnd->gameBoardManager.GetGameBoard() : h.before;
            if (now.f1 != h.before.f1 || now.f2 != h.before.f2 || now.score != h.before.score) {
                ++stats_.placements;
                h.waited = 0.0;  // each further placement has the same time to come
                return --h.placementsLeft > 0;
            }
            h.waitingFor = "a drop to land (the last went back to its slot)";
        }
        return true;
    }
    const auto tap = [this, &h](const SceneObject* o, const char* what) {
        h.waitingFor = what;
        if (o == nullptr) return true;
        Press(At(o));
        h.release = At(o);
        return true;
    };
    if (SceneObject* ad = ChaosScene::AdShown()) return tap(ad->Find(desktop::AdOverlay::kCloseName), "an ad to close");
    if (const BasePopup* popup = BasePopup::CurrentPopup(); popup != nullptr && Shows(popup->gameObject())) {
        const Button* no = popup->buttonNo.get();
        const Button* yes = popup->buttonYes.get();
        const Button* answer = no != nullptr && Shows(no->gameObject()) ? no : yes;
        return tap(answer != nullptr ? answer->gameObject() : nullptr, "a popup to answer");
    }
    if (SceneObject* question = ChaosScene::QuitQuestion()) {
        const Button* no = ChaosScene::ButtonLabelled(question, "No");
        return tap(no != nullptr ? no->gameObject() : nullptr, "the quit question's No");
    }
    for (const char* dialog : {"settings", "ranking", "promotion"})
        if (SceneObject* panel = ChaosScene::PanelNamed(dialog))
            return tap(ChildNamed(panel, "Close"), "a dialog's close");
    if (game == nullptr) {
        h.waitingFor = "the game scene";
        return true;
    }
    if (Shows(game->GameOverPanel.get()) || Prefs::GetInt("GameOver", 0) == 1) {
        if (ChaosScene::Lost(*game)) {
            ++stats_.handOverGameOvers;  // a game over counts as the game going on
            return false;
        }
    }
    // The way back to play, on whichever of these panels is on top (the one whose button a press
    // reaches); a lost game left by Continue on its game-over panel goes on as a player's would: a
    // new game from the pause panel.
    std::vector<const SceneObject*> ways;
    if (SceneObject* pause = ChaosScene::PanelNamed("pause"))
        if (const Button* b = ChaosScene::ButtonLabelled(pause, h.replay ? "Replay" : "Continue"))
            ways.push_back(b->gameObject());
    if (SceneObject* over = ChaosScene::PanelNamed("game over"))
        if (const Button* b = ChaosScene::ButtonLabelled(over, "Continue")) ways.push_back(b->gameObject());
    if (const HomeController* home = ChaosScene::Home(); home != nullptr && Shows(home->gameObject()))
        if (const SceneObject* play = home->btPlay.get()) ways.push_back(play);
    if (!ways.empty()) {
        const SceneObject* way = ways.front();
        for (const SceneObject* o : ways) {
            const Button* reached = ChaosScene::ButtonAt(At(o));
            if (reached != nullptr && reached->gameObject() == o) {
                way = o;
                break;
            }
        }
        if (way == ways.front() && ChaosScene::PanelNamed("pause") != nullptr) h.replay = false;
        return tap(way, "a way back to play: the pause panel's Continue, the game-over panel's Continue or Play");
    }
    // The tray, settled.
    if (!game->AcceptsDrag() || game->BackEnd->IsGenerating() || game->BackEnd->Complete3pieces.load()) {
        h.waitingFor = "a deal";
        return true;
    }
    AutoplayPlanner::Tray tray;
    for (int slot = 0; slot < 3; ++slot) {
        const PieceController* piece = game->ListPiece[size_t(slot)].get();
        if (piece == nullptr || !piece->gameObject()->activeSelf()) continue;
        if (!ChaosScene::AtRest(*piece)) {
            h.waitingFor = "the tray to settle in its slots";
            return true;
        }
        tray[size_t(slot)] = piece->numberBlock;
    }
    const GameBrixoCore::GameBoard& board = game->BackEnd->gameBoardManager.GetGameBoard();
    const std::optional<AutoplayPlanner::Placement> placement = h.planner.Next(board, tray);
    if (!placement) {
        h.waitingFor = tray[0] || tray[1] || tray[2] ? "the game over (no piece of the tray fits)" : "a deal";
        // Continue on the game-over panel leaves a lost game with no game over to come (as it is meant
        // to): ordinary play replays it from the pause panel.
        if (ChaosScene::Lost(*game) && Prefs::GetInt("GameOver", 0) == 0 && !Shows(game->GameOverPanel.get())) {
            h.replay = true;
            if (SceneObject* button = ChildNamed(SceneManager::GetActiveScene().Find("PauseButton"), "PauseButton"))
                return tap(button, "the pause button, to replay a lost game left by Continue");
        }
        return true;
    }
    const PieceController& piece = *game->ListPiece[size_t(placement->slot)].get();
    const std::optional<Vector2> to = PointerForPlace(piece, placement->at);
    if (!to) {
        h.waitingFor = "a cell of the board to aim at";
        return true;
    }
    Gesture drag;
    drag.from = static_cast<Vector2>(piece.PositionStartPiece);
    drag.to = *to;
    drag.steps = kHandOverDragSteps;
    drag.start = 0;
    h.before = board;
    h.waitingFor = "a drop to land";
    backend_.PointerDown(drag.from);
    h.drag = drag;
    return true;
}

}  // namespace app
