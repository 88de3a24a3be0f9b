#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Image.h"

namespace game {

// The quit confirmation on the back key: a panel that pops up over a dark backdrop, which fades in and
// out by a tenth of full opacity per fixed step. The game driver calls exitGame every fixed step.
//
// Panels that the back key closes (ranking, settings) are registered with AddBackKeyPanel instead of
// reading the back key themselves: while one of them is open, exitGame closes it and the same press
// does not open the confirmation. One reader of the key in one place means a press can never be taken
// by both, whatever order the components run in and whichever frame the fixed step sees it.
//
// While the question asks (from the press that opened it to its answer), the back key answers No by
// pressing the No control, with its sound, as a tap on it would.
class QuitController : public platform::Component {
public:
    platform::WeakRef<platform::SceneObject> ExitPanel;  // the confirmation with its Yes and No buttons
    platform::WeakRef<platform::Image> ExitPanelColor;  // the full-screen backdrop behind it
    platform::WeakRef<platform::SceneObject> NoButton;  // the confirmation's No control

    // The first controller to start; one whose object is gone reads as unset.
    inline static platform::WeakRef<QuitController> QuitControllerIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{QuitControllerIns};

    // Backdrop alpha when fully faded in (186/255) and the change per fixed step.
    static constexpr float kBackdropAlpha = 186.0f / 255.0f;
    static constexpr float kFadeStep = 0.1f;

    // One fixed step: the back-key test, then one fade step.
    void exitGame();
    void OnButtonYesQuit();
    void OnButtonNoQuit();

    // While `panel` is active in the hierarchy, the back key runs `close` (or, without one, hides the
    // panel) and the confirmation ignores that press. Panels are asked in the order they were added.
    void AddBackKeyPanel(platform::SceneObject* panel, std::function<void()> close = {});
    // Asked before the panels: `take` answers whether it used the press (a piece carried by the keys
    // goes back to its slot).
    void AddBackKeyAction(std::function<bool()> take);
    // The question is up and not answered yet.
    bool Asking() const { return asking_; }

protected:
    void Start() override;

private:
    void PopTo(platform::SceneObject& panel, float scale);
    struct BackKeyPanel {
        platform::WeakRef<platform::SceneObject> panel;
        std::function<void()> close;
    };

    bool BackKeyTaken();
    void AnswerNo();
    void FadeIn(platform::Image& backdrop);
    void FadeOut(platform::Image& backdrop);
    platform::Routine DelayNoQuit(uint32_t answered);

    int32_t exitGameColor = 0;  // backdrop fade: 0 idle, 1 fading in, -1 fading out
    uint32_t question_ = 0;  // how many times the back key has asked; a No answers the latest
    std::vector<BackKeyPanel> backKeyPanels_;
    std::vector<std::function<bool()>> backKeyActions_;
    bool asking_ = false;
};

}  // namespace game
