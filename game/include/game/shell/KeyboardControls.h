#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Button.h"

namespace game {

class PieceController;

// The game without a pointer. The topmost panel that shows takes the keys: Tab (Shift+Tab back) and
// the arrows move a focus between its active buttons in reading order (rows top to bottom, a row left
// to right, round at either end), and Return or Space taps the focused one as the pointer would, so
// its handlers, sound and animation are the same. The focus is drawn as a ring round its button (a
// dark edge with a bright one inside, which shows on the day and the night backdrops) from the first
// key on (that key shows the focus where it is without moving it), and hidden by the next pointer
// press.
//
// When no panel shows, the keys play the board: 1, 2 or 3 lift that tray piece over the board, the
// arrows move it a cell at a time under the highlight a drag shows, Return or Space lets go (it lands
// where the highlight showed, or flies back when it does not fit there), and the back key puts it back.
// Every step is the piece's own drag step (PieceController::KeyLift, KeyCarry, KeyLetGo). The back key
// has one reader, the quit confirmation's controller: the scene hands it PutBack.
class KeyboardControls : public platform::Component {
public:
    // What shows a panel that takes the keys (null: it does not show now) and, optionally, the button
    // that has the focus when it comes up (otherwise the first in reading order). Asked in the order
    // added: add the topmost first.
    using Find = std::function<platform::SceneObject*()>;
    void AddPanel(Find panel, Find defaultFocus = {});
    void AddPanel(platform::SceneObject* panel);

    // The panel that takes the keys now, null if none.
    platform::SceneObject* TopPanel() const;
    // The button the focus is on (null: no panel), and whether its ring shows round it.
    platform::Button* Focused() const { return focused_.get(); }
    bool RingShows() const;
    // The tray slot whose piece the keys carry (-1: none), and the cell its centre element is over.
    int CarriedSlot() const { return slot_; }
    int Row() const { return row_; }
    int Column() const { return column_; }

    // A piece carried by the keys flies back to its slot, through the drag's own let-go; false when
    // the keys carry none.
    bool PutBack();

    // The first controller to start; one whose object is gone reads as unset.
    inline static platform::WeakRef<KeyboardControls> KeyboardControlsIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{KeyboardControlsIns};

    static constexpr float kRingOuter = 8.0f;  // the dark edge, in the button's own units
    static constexpr float kRingInner = 4.0f;  // the bright edge inside it
    static constexpr float kRingGap = 6.0f;  // between the button's rectangle and the ring

protected:
    void Start() override;
    void Update() override;

private:
    struct Panel {
        Find panel;
        Find defaultFocus;
    };
    std::vector<platform::Button*> Buttons(platform::SceneObject* panel) const;
    void Panels(platform::SceneObject* top);
    void Board();
    void MoveFocus(platform::SceneObject* top, int step);
    void FocusOn(platform::Button* button);
    void ShowRing(bool show);
    platform::SceneObject* Ring();

    PieceController* Carried() const;
    void Lift(int slot);
    void Carry();

    std::vector<Panel> panels_;
    platform::WeakRef<platform::SceneObject> top_;  // the panel the focus belongs to
    platform::WeakRef<platform::Button> focused_;
    platform::WeakRef<platform::SceneObject> ring_;
    bool keysUsed_ = false;  // since the last pointer press: the ring shows
    int slot_ = -1;
    int row_ = 0;
    int column_ = 0;
};

}  // namespace game
