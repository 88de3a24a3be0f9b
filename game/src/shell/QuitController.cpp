#include "game/shell/QuitController.h"

#include "platform/input/Input.h"
#include "platform/services/Application.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"

using namespace platform;

namespace game {

namespace {
constexpr float kPopSeconds = 0.1f;
constexpr float kHideBackdropSeconds = 0.2f;
}  // namespace

void QuitController::Start() {
    if (!QuitControllerIns) QuitControllerIns = this;
}

void QuitController::AddBackKeyPanel(SceneObject* panel, std::function<void()> close) {
    backKeyPanels_.push_back({panel, std::move(close)});
}

void QuitController::AddBackKeyAction(std::function<bool()> take) { backKeyActions_.push_back(std::move(take)); }

bool QuitController::BackKeyTaken() {
    for (const std::function<bool()>& take : backKeyActions_)
        if (take()) return true;
    for (const BackKeyPanel& entry : backKeyPanels_) {
        SceneObject* panel = entry.panel.get();
        if (panel == nullptr || !panel->activeInHierarchy()) continue;
        if (entry.close) {
            entry.close();
        } else {
            panel->SetActive(false);
        }
        return true;
    }
    return false;
}

void QuitController::exitGame() {
    Image* backdrop = ExitPanelColor.get();
    const bool key = Input::GetKeyDown(KeyCode::Escape);
    if (key && asking_) {
        AnswerNo();
    } else if (key && !BackKeyTaken() && exitGameColor == 0) {
        if (SceneObject* panel = ExitPanel.get()) PopTo(*panel, 1.0f);
        exitGameColor = 1;
        ++question_;
        asking_ = true;
        if (backdrop != nullptr) backdrop->gameObject()->SetActive(true);
    }
    if (backdrop == nullptr) return;  // a scene without a backdrop has nothing to fade
    if (exitGameColor == 1) {
        FadeIn(*backdrop);
    } else if (exitGameColor == -1) {
        FadeOut(*backdrop);
    }
}

// The fades keep the backdrop's red, green and blue on the way and leave it black at either end.
void QuitController::FadeIn(Image& backdrop) {
    if (backdrop.color.a + kFadeStep > kBackdropAlpha) {
        backdrop.color = Color(0.0f, 0.0f, 0.0f, kBackdropAlpha);
        exitGameColor = 0;
    } else {
        backdrop.color.a += kFadeStep;
    }
}

void QuitController::FadeOut(Image& backdrop) {
    if (backdrop.color.a - kFadeStep <= 0.0f) {
        backdrop.color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        exitGameColor = 0;
    } else {
        backdrop.color.a -= kFadeStep;
    }
}

// One pop at a time: a No pressed while the question still pops in (or a back key while it pops out)
// takes over from the pop under way, so the panel does not jitter between the two.
void QuitController::PopTo(SceneObject& panel, float scale) {
    Tween::Kill(&panel);
    Tween::Scale(&panel, scale, kPopSeconds);
}

void QuitController::OnButtonYesQuit() { Application::Quit(); }

void QuitController::AnswerNo() {
    if (SceneObject* no = NoButton.get(); no != nullptr && no->activeInHierarchy()) {
        EventSystem::Tap(no);
    } else {
        OnButtonNoQuit();
    }
}

void QuitController::OnButtonNoQuit() {
    asking_ = false;
    if (SceneObject* panel = ExitPanel.get()) PopTo(*panel, 0.0f);
    exitGameColor = -1;
    StartRoutine(DelayNoQuit(question_));
}

// The panel sits under the backdrop, so hiding the backdrop takes the panel with it: when the back key
// has asked again since this No (the fade out is over before the wait is), the new question stays.
Routine QuitController::DelayNoQuit(uint32_t answered) {
    co_await WaitForSeconds{kHideBackdropSeconds};
    if (answered != question_) co_return;
    if (Image* backdrop = ExitPanelColor.get()) backdrop->gameObject()->SetActive(false);
}

}  // namespace game
