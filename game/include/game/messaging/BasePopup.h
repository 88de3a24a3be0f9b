#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// Base of the game's popups. The open popups form one stack for the whole app: only the top one shows,
// and closing it brings back the one below.
//
// - Shown (its object becomes active, by Show or by any activation): a different popup on top of the
//   stack is hidden (its close action runs) and stays on the stack; this one is pushed and its
//   mainPanel gets scale 1. Activating an object that is already active does nothing, so a popup that
//   is filled again while it shows keeps its single entry.
// - Hide: the close action, then the popup's object and the first and second buttons are deactivated
//   (whoever fills the popup activates the buttons it needs again). The stack is left as it is.
// - CloseCurrentPopup: the top popup is popped and hidden; then the entries below are popped until a
//   live one is found, which is shown again (and so pushed again). Nothing happens on an empty stack.
// - The first button closes the top popup and then runs callBackYes; the second does the same with
//   callBackNo; the close control only closes. So a click runs the close action before the button's.
//
// Each action is copied before it runs, so an action may fill this popup again (replacing the stored
// actions) without cutting the running one short. Main thread only.
class BasePopup : public platform::Component {
public:
    // The open popups, the visible one last.
    static inline std::vector<platform::WeakRef<BasePopup>> StackPopup;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    static inline const platform::RestoredOnReset classState{StackPopup};

    platform::WeakRef<platform::SceneObject> mainPanel;  // the plate; scale 1 whenever the popup shows
    platform::WeakRef<platform::Button> buttonYes;  // the first button, always offered
    platform::WeakRef<platform::Button> buttonNo;  // the second button, optional
    platform::WeakRef<platform::Button> buttonClose;  // the close control, optional
    platform::WeakRef<platform::Text> textYes;  // caption of the first button
    platform::WeakRef<platform::Text> textNo;  // caption of the second button

    std::function<void()> callBackYes;  // after the first button
    std::function<void()> callBackNo;  // after the second button
    std::function<void()> callBackClose;  // whenever the popup is hidden

    // The top of the stack, or null when it is empty or its top no longer exists.
    static BasePopup* CurrentPopup();
    static void CloseCurrentPopup();

    void Show();
    void Hide();
    void OnClickYes();
    void OnClickNo();
    void OnClickClose();

protected:
    // Activates or deactivates the button's object, if the button still exists.
    static void SetActive(const platform::WeakRef<platform::Button>& button, bool active);

    // The shown step.
    void OnEnable() override;
    // Binds the three buttons to OnClickYes, OnClickNo and OnClickClose.
    void Start() override;
};

}  // namespace game
