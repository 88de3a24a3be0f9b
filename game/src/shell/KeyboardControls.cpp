/*
 * Lets the keyboard drive the game: a focus ring walks the buttons of the topmost open panel or,
 * with none open, a piece is lifted and moved over the board. Update chooses between the two each
 * frame by asking TopPanel. Panels keeps focused_ on a usable button and taps it, while Board
 * works on the piece in slot_ through KeyLift, KeyCarry and KeyLetGo. A mouse press or an opening
 * panel sends a carried piece back to its start place. The ring stays hidden until keysUsed_ is
 * set by a key.
 */
#include "game/shell/KeyboardControls.h"

#include <algorithm>
#include <utility>

#include "game/gameflow/GameController.h"
#include "game/playfield/OneSquare.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

namespace {

// Buttons whose centres lie this close in height read as one row.
constexpr float kRowBand = 24.0f;

const Color kRingDark(0.08f, 0.08f, 0.12f, 0.9f);
const Color kRingBright(1.0f, 0.84f, 0.16f, 1.0f);

// An object counts as under itself, so a button on the panel's own object belongs to the panel.
bool Under(const SceneObject* o, const SceneObject* ancestor) {
    for (; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Null is refused here, so callers can pass a focus that has lapsed.
bool Takes(const Button* button) {
    return button != nullptr && button->interactable && button->isActiveAndEnabled() &&
           button->gameObject()->activeInHierarchy();
}

bool Pressed(KeyCode key) { return Input::GetKeyDown(key); }

// The rectangle a button is drawn in, in its own units.
Vector2 ButtonSize(const Button& button) {
    const Graphic* graphic = button.targetGraphic.get();
    if (graphic == nullptr) graphic = button.gameObject()->GetComponent<Graphic>();
    return graphic != nullptr ? graphic->size : Vector2(100.0f, 100.0f);
}

// Places one edge of the ring, the four bars from `first` on, round a rectangle of `inside`, `thick`
// wide.
void PlaceFrame(SceneObject* ring, int first, Vector2 inside, float thick) {
    // Positions are bar centres, hence half a thickness beyond each side. For an inside of 100 x
    // 40 and a thickness of 4, the side bars sit at x = -52 and 52, and the top bar at y = 22 is
    // 108 wide, which covers the corners.
    const float w = inside.x * 0.5f + thick * 0.5f;
    const float h = inside.y * 0.5f + thick * 0.5f;
    const struct {
        Vector3 at;
        Vector2 size;
    } bars[] = {
        {Vector3(0.0f, h), Vector2(inside.x + thick * 2.0f, thick)},
        {Vector3(0.0f, -h), Vector2(inside.x + thick * 2.0f, thick)},
        {Vector3(-w, 0.0f), Vector2(thick, inside.y)},
        {Vector3(w, 0.0f), Vector2(thick, inside.y)},
    };
    for (int i = 0; i < 4; ++i) {
        SceneObject* bar = ring->GetChild(first + i);
        if (bar == nullptr) continue;
        bar->localPosition = bars[i].at;
        if (Image* image = bar->GetComponent<Image>()) image->size = bars[i].size;
    }
}

}  // namespace

void KeyboardControls::Start() {
    // An instance already registered keeps the handle; a later one does not replace it.
    if (!KeyboardControlsIns) KeyboardControlsIns = this;
}

void KeyboardControls::AddPanel(Find panel, Find defaultFocus) {
    panels_.push_back({std::move(panel), std::move(defaultFocus)});
}

void KeyboardControls::AddPanel(SceneObject* panel) {
    // Held weakly, because the panel may be destroyed while the list still asks for it.
    WeakRef<SceneObject> handle = panel;
    AddPanel([handle] {
        SceneObject* o = handle.get();
        return o != nullptr && o->activeInHierarchy() ? o : nullptr;
    });
}

SceneObject* KeyboardControls::TopPanel() const {
    // The order of the AddPanel calls is the priority: the first panel that shows wins.
    for (const Panel& panel : panels_)
        if (SceneObject* shows = panel.panel()) return shows;
    return nullptr;
}

bool KeyboardControls::RingShows() const {
    const SceneObject* ring = ring_.get();
    const Button* button = focused_.get();
    return ring != nullptr && button != nullptr && ring->parent() == button->gameObject() && ring->activeInHierarchy();
}

void KeyboardControls::Update() {
    if (Input::GetMouseButtonDown()) {
        keysUsed_ = false;
        PutBack();  // the pointer takes over
    }
    // Done before anything else reads slot_, so that a stale slot cannot pick up a later piece.
    if (slot_ >= 0 && Carried() == nullptr) slot_ = -1;  // let go some other way (a pause)
    SceneObject* top = TopPanel();
    if (top != nullptr) {
        PutBack();
        Panels(top);
    } else {
        // With top_ forgotten, the next panel to open, even the same one again, chooses its focus
        // afresh.
        top_.reset();
        focused_.reset();
        ShowRing(false);
        Board();
    }
}

// ---- panels ----

std::vector<Button*> KeyboardControls::Buttons(SceneObject* panel) const {
    std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
    std::erase_if(buttons, [](const Button* b) { return !Takes(b); });
    // Top down, then rows: a button within kRowBand of the first of a row is in that row.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
        return a->gameObject()->position().y > b->gameObject()->position().y;
    });
    std::vector<std::pair<int, Button*>> rows;
    float rowTop = 0.0f;
    for (Button* b : buttons) {
        const float y = b->gameObject()->position().y;
        // rowTop stays at the first button of a row, so small steps do not add up to one long row:
        // heights 100, 80 and 70 put 100 and 80 together (20 apart) and start a new row at 70 (30
        // below the first).
        if (rows.empty() || rowTop - y > kRowBand) {
            rowTop = y;
            rows.emplace_back(rows.empty() ? 0 : rows.back().first + 1, b);
        } else {
            rows.emplace_back(rows.back().first, b);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->gameObject()->position().x < b.second->gameObject()->position().x;
    });
    for (size_t i = 0; i < rows.size(); ++i) buttons[i] = rows[i].second;
    return buttons;
}

void KeyboardControls::Panels(SceneObject* top) {
    Button* focused = focused_.get();
    // Focus is chosen anew when the top panel changes or the focused button is gone, unusable or
    // no longer in the panel. Takes has to come before Under, since it rules out a null button.
    if (top != top_.get() || !Takes(focused) || !Under(focused->gameObject(), top)) {
        top_ = top;
        Button* first = nullptr;
        for (const Panel& panel : panels_) {
            if (panel.panel() != top) continue;
            if (panel.defaultFocus)
                if (SceneObject* o = panel.defaultFocus()) first = o->GetComponent<Button>();
            break;
        }
        // Without a usable default, the first button in reading order gets the focus; a panel with
        // no usable button gets none.
        if (!Takes(first)) {
            const std::vector<Button*> buttons = Buttons(top);
            first = buttons.empty() ? nullptr : buttons.front();
        }
        FocusOn(first);
    }
    const bool back = Input::GetKey(KeyCode::Shift);
    int step = 0;
    if (Pressed(KeyCode::Tab)) step = back ? -1 : 1;
    // Arrows walk the same single order as Tab. Later lines override earlier ones, so left or up
    // wins if several go down in one frame.
    if (Pressed(KeyCode::RightArrow) || Pressed(KeyCode::DownArrow)) step = 1;
    if (Pressed(KeyCode::LeftArrow) || Pressed(KeyCode::UpArrow)) step = -1;
    const bool press = Pressed(KeyCode::Return) || Pressed(KeyCode::Space);
    // The first key after the pointer shows where the focus is before it moves it.
    if (step != 0 && keysUsed_) MoveFocus(top, step);
    if (step != 0 || press || Pressed(KeyCode::Escape)) keysUsed_ = true;
    ShowRing(keysUsed_ && focused_.get() != nullptr);
    // Unlike a step, a press acts even if the ring was hidden until this frame.
    if (press)
        if (Button* button = focused_.get(); Takes(button)) EventSystem::Tap(button->gameObject());
}

void KeyboardControls::MoveFocus(SceneObject* top, int step) {
    const std::vector<Button*> buttons = Buttons(top);
    if (buttons.empty()) return;
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
    const int n = int(buttons.size());
    // When the focus is not in the list, -1 makes a forward step land on the first button, and 0
    // makes a backward step land on the last.
    const int from = at == buttons.end() ? (step > 0 ? -1 : 0) : int(at - buttons.begin());
    // Adding n keeps a negative remainder in range: with n = 4, from = 0 and step = -1, (-1 % 4 +
    // 4) % 4 is 3, the last button.
    FocusOn(buttons[size_t(((from + step) % n + n) % n)]);
}

void KeyboardControls::FocusOn(Button* button) { focused_ = button; }

SceneObject* KeyboardControls::Ring() {
    // Built on first need, and again when the handle yields nothing, as after the loss of a button
    // that carried the ring.
    if (SceneObject* ring = ring_.get()) return ring;
    Scene& scene = *gameObject()->scene();
    SceneObject* ring = scene.CreateObject("KeyFocus", gameObject());
    ring->SetActive(false);
    // Four dark bars, then four bright ones inside them; drawn over the rest of the panel.
    for (int i = 0; i < 8; ++i) {
        // The order of creation matters: PlaceFrame finds the bars by child index, 0 to 3 dark and
        // 4 to 7 bright.
        Image* image = scene.CreateObject(i < 4 ? "Dark" : "Bright", ring)
                           ->AddComponent<Image>(Sprite(), i < 4 ? kRingDark : kRingBright);
        // Otherwise the bars could catch pointer hits meant for what lies beneath them.
        image->raycastTarget = false;
        image->drawOnTop = true;
    }
    ring_ = ring;
    return ring;
}

// The ring is a child of the focused button, so it moves, scales and goes with it; hidden, it waits
// under this object.
void KeyboardControls::ShowRing(bool show) {
    Button* button = focused_.get();
    if (!show || button == nullptr) {
        SceneObject* ring = ring_.get();
        if (ring == nullptr) return;
        if (ring->parent() != gameObject()) ring->SetParent(gameObject(), false);
        ring->SetActive(false);
        return;
    }
    SceneObject* ring = Ring();
    if (ring->parent() != button->gameObject()) {
        ring->SetParent(button->gameObject(), false);
        ring->localPosition = Vector3(0.0f, 0.0f);
        ring->localScale = Vector3::one();
        const Vector2 size = ButtonSize(*button) + Vector2(kRingGap * 2.0f, kRingGap * 2.0f);
        // The dark frame goes round the bright one, so its inside is larger by the bright
        // thickness on both sides.
        PlaceFrame(ring, 0, size + Vector2(kRingInner * 2.0f, kRingInner * 2.0f), kRingOuter);
        PlaceFrame(ring, 4, size, kRingInner);
    }
    ring->SetActive(true);
}

// ---- the board ----

PieceController* KeyboardControls::Carried() const {
    const GameController* game = GameController::GameControllerIns.get();
    // slot_ is -1 while the keys hold nothing and must not reach ListPiece as an index.
    if (game == nullptr || slot_ < 0) return nullptr;
    PieceController* piece = game->ListPiece[size_t(slot_)].get();
    return piece != nullptr && piece->carried() ? piece : nullptr;
}

void KeyboardControls::Board() {
    const KeyCode digits[] = {KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3};
    for (int slot = 0; slot < 3; ++slot)
        if (Pressed(digits[slot])) Lift(slot);
    if (Carried() == nullptr) return;
    int dr = 0, dc = 0;
    if (Pressed(KeyCode::UpArrow)) --dr;
    if (Pressed(KeyCode::DownArrow)) ++dr;
    if (Pressed(KeyCode::LeftArrow)) --dc;
    if (Pressed(KeyCode::RightArrow)) ++dc;
    if (dr != 0 || dc != 0) {
        // These may point off the board for a moment; Carry clamps them before use.
        row_ += dr;
        column_ += dc;
        Carry();
    }
    if (Pressed(KeyCode::Return) || Pressed(KeyCode::Space)) {
        PieceController* piece = Carried();
        // Cleared before KeyLetGo, so whatever that sets off already finds no piece held by the
        // keys.
        slot_ = -1;
        piece->KeyLetGo();
    }
}

void KeyboardControls::Lift(int slot) {
    const GameController* game = GameController::GameControllerIns.get();
    const SquareController* board = SquareController::SquareControllerIns.get();
    if (game == nullptr || board == nullptr) return;
    PieceController* piece = game->ListPiece[size_t(slot)].get();
    // A piece already in hand is left alone, so its own digit pressed again changes nothing.
    if (piece == nullptr || !piece->gameObject()->activeInHierarchy() || piece->carried()) return;
    // Comes after the checks, so the digit of an empty slot leaves the current piece in hand.
    PutBack();
    keysUsed_ = true;
    slot_ = slot;
    // The middle cell, the upper left one of four on an even board: a side of 10 gives 4, a side
    // of 8 gives 3.
    row_ = (SquareController::MaxSquare - 1) / 2;
    column_ = row_;
    Carry();
}

// Over the cell (row_, column_), kept where every cell of the shape lies on the board.
void KeyboardControls::Carry() {
    const GameController* game = GameController::GameControllerIns.get();
    const SquareController* board = SquareController::SquareControllerIns.get();
    if (game == nullptr || board == nullptr || slot_ < 0) return;
    PieceController* piece = game->ListPiece[size_t(slot_)].get();
    if (piece == nullptr) return;
    // The bounds start inside out, so the first filled element sets all four.
    int top = 4, bottom = 0, left = 4, right = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (piece->matrixBlock[size_t(i)][size_t(j)] == 1) {
                top = std::min(top, i);
                bottom = std::max(bottom, i);
                left = std::min(left, j);
                right = std::max(right, j);
            }
    const int side = SquareController::MaxSquare;
    // Index 2 is the centre of the 5 x 5 matrix, so the shape covers board rows row_ + top - 2 to
    // row_ + bottom - 2. On a side of 10, a shape in matrix rows 1 to 2 lets row_ run from 1 to 9,
    // and one in rows 3 to 4 from -1 to 7.
    row_ = std::clamp(row_, 2 - top, side - 1 - (bottom - 2));
    column_ = std::clamp(column_, 2 - left, side - 1 - (right - 2));
    // The centre element may lie off the board (a shape drawn off its centre): its place is the
    // neighbouring cell's, one pitch further.
    const int r = std::clamp(row_, 0, side - 1), c = std::clamp(column_, 0, side - 1);
    const OneSquare* cell = board->MatrixSquare[r][c];
    if (cell == nullptr) return;
    const OneSquare* next = board->MatrixSquare[0][1];
    const OneSquare* first = board->MatrixSquare[0][0];
    // Measured between two neighbouring cells as they stand now; the nominal size serves only when
    // one of them is missing.
    const float pitch = next != nullptr && first != nullptr
                            ? next->gameObject()->position().x - first->gameObject()->position().x
                            : PieceController::SizeOnePiecese;
    const Vector3 centre = cell->gameObject()->position();
    // Rows count downwards while y grows upwards, hence the minus: row_ = -1 gives r = 0 and a
    // place one pitch above the top row.
    const Vector2 at(centre.x + float(column_ - c) * pitch, centre.y - float(row_ - r) * pitch);
    if (piece->carried()) {
        piece->KeyCarry(at);
    } else {
        piece->KeyLift(at);
        // If the lift did not take, the slot must not go on claiming the piece.
        if (!piece->carried()) slot_ = -1;
    }
}

bool KeyboardControls::PutBack() {
    PieceController* piece = Carried();
    slot_ = -1;
    if (piece == nullptr) return false;
    // Moved to its start place first, so that it is let go there and not over the cells it was
    // hovering above.
    piece->KeyCarry(static_cast<Vector2>(piece->PositionStartPiece));
    piece->KeyLetGo();
    return true;
}

}  // namespace game
